// Right cut of a multibyte text in place that never leaves a character cut in
// two; the kernel's status-code form of the foundation's cut.
#pragma once

#include <cstdint>

/// Cuts acText in place at the earlier of the start of its trailing blanks and
/// control characters and the first character that does not end within
/// nMaximum bytes.
/// Status: 0 ok; 1 "no max-length input" (nMaximum <= 0, text unchanged);
/// 99 acText null.
int ax_StrRightCut(int32_t nMaximum, char* acText);
