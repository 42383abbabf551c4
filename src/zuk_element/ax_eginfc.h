// The index-based description of a face for the older interface: its loops
// with, per loop, the signed ids of the edges its parameter curves use.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The face's loop count; per loop (in ring order) its parameter-curve count
/// and, per curve in loop order, the edge id times the curve's direction flag
/// (the plain id for flag 0). Each array (ax_free) is handed over only when its
/// argument is neither null nor the all-ones pointer value; a face without
/// loops gives 0 and null arrays. Status: 0; 99 "pzFace != 0" / "pnLoop != 0";
/// 5001 "memory allocation"; a failed walk of a loop's curves: its code,
/// reported as "error count edge"; a failed read of a curve: its code, with
/// the callee's name.
int ax_eginfc2(_AX_FACE* pzFace, int32_t* pnLoop, int32_t** paiUvcCount, int32_t** paiEdgeId);
