// Bounded copy of multibyte texts that never leaves a character cut in two.
#pragma once

#include <cstdint>

/// Copies acInput into the nBuffer bytes at acBuffer: whole when it is shorter
/// than nBuffer bytes, else cut to at most nBuffer - 1 bytes at a character
/// boundary; the buffer is always terminated.
/// Status: 0 ok; 1 acInput null; 2 acBuffer null; 3 nBuffer below 1.
int ax_CopyMbcsString(const char* acInput, int32_t nBuffer, char* acBuffer);
