// The text that names the small boundaries of a parameter rectangle from its two
// side flags (1 the start, 2 the end, 3 both), for the small-boundary log lines.
#pragma once

#include <string>

/// "U0", "U1" or "U0 U1" for the U flags, the same with V for the V flags, one blank between when both are there;
/// other flag values give nothing.
std::string ck_SmallBoundarySideText(int iUFlags, int iVFlags);
