// Setters of a shell: its dummy slots, kernel scratch stored without
// announcement.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Stores dummy slot 0 or 1. Guarded frame: "NULL pointer" and "Index is out
/// of range" are thrown and give 99.
int ax_SetShellDummy(_AX_SHELL* pzShell, int32_t iIndex, int32_t iValue);
