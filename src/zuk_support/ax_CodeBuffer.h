// A 32-bit string hash and the keyed in-place coding of buffers that the
// temporary model files and package headers use; the hash turns a key text
// into the coding's key word.
#pragma once

#include <cstdint>

/// *puHash := h over the text's bytes, h = rotl(h, 5) + c with c a signed byte,
/// modulo 2^32 ("" gives 0, "abc" 102563).
/// Status: 0 ok; 1 "NULL pointer" (either argument null).
int ax_GenerateStringHash32(const char* acText, uint32_t* puHash);

/// XORs each of the nSize bytes at pBuffer with a keystream byte that depends
/// only on uKey and the byte's position in the stream (iLocation for the first).
/// The same call decodes, and a stream may be coded in pieces of any size.
/// Status: 0 ok (nothing for nSize 0); 1 "NULL pointer" (pBuffer null).
int ax_CodeBufferWithKeyAndLocation(uint32_t uKey, uint64_t iLocation, uint64_t nSize, void* pBuffer);
