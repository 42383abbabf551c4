// Setters of a loop: its type (announced, so undo records it) and its dummy
// slots (scratch, stored without announcement).
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Stores dummy slot 0 or 1. Guarded frame: "NULL pointer" and "Index is out
/// of range" are thrown and give 99.
int ax_SetLoopDummy(_AX_LOOP* pzLoop, int32_t iIndex, int32_t iValue);

/// Stores the loop type unchanged (-1 not determined, 0 outer, 1 inner, 2
/// vertex loop; no range test). Guarded frame: "NULL pointer" gives 99.
int ax_SetLoopType(_AX_LOOP* pzLoop, int32_t iType);
