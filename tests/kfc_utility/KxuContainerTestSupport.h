// Test helpers of the file containers: memory files with given bytes, the whole
// content of a storage file, and little-endian fields for expected byte arrays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuMemFile.h"

namespace kxu_test {

using Bytes = std::string;

/// A memory file holding bytes, positioned at 0.
inline std::unique_ptr<kfc::KxuMemFile> MemFileWith(const Bytes& bytes) {
  auto pzFile = std::make_unique<kfc::KxuMemFile>(4096);
  if (!bytes.empty()) pzFile->OnWrite(bytes.data(), bytes.size());
  pzFile->OnSeek(0, 0);
  return pzFile;
}

/// Every byte of the file; its position is left at the end.
inline Bytes AllBytes(kfc::KxuFile& zFile) {
  zFile.OnSeek(0, 0);
  Bytes bytes(static_cast<std::size_t>(zFile.OnGetLength()), '\0');
  const uint64_t nRead = bytes.empty() ? 0 : zFile.OnRead(bytes.data(), bytes.size());
  bytes.resize(static_cast<std::size_t>(nRead));
  return bytes;
}

/// The rest of the file from its position.
inline Bytes RestOf(kfc::KxuFile& zFile) {
  Bytes bytes;
  char acBuffer[4096];
  for (uint64_t n = zFile.OnRead(acBuffer, sizeof(acBuffer)); n != 0;
       n = zFile.OnRead(acBuffer, sizeof(acBuffer))) {
    bytes.append(acBuffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

/// An unsigned 64-bit little-endian field.
inline Bytes U64(uint64_t value) {
  Bytes bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

/// Single bytes.
inline Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  for (const int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

/// n copies of c.
inline Bytes Fill(std::size_t n, char c) { return Bytes(n, c); }

}  // namespace kxu_test
