// Bounded copy and right cut of multibyte texts that never leave a character
// cut in two.
#pragma once

#include <cstdint>

/// Copies acInput into the nBuffer bytes at acBuffer: whole when it is shorter
/// than nBuffer bytes, else cut to at most nBuffer - 1 bytes at a character
/// boundary; the buffer is always terminated.
/// Status: 0 ok; 1 acInput null; 2 acBuffer null; 3 nBuffer below 1.
int ax_CopyMbcsString(const char* acInput, int32_t nBuffer, char* acBuffer);

/// Cuts acText in place at the earlier of the start of its trailing blanks and
/// control characters and the first character that does not end within
/// nMaximum bytes.
/// Status: 0 ok; 1 "no max-length input" (nMaximum <= 0, text unchanged);
/// 99 acText null.
int ax_StrRightCut(int32_t nMaximum, char* acText);
