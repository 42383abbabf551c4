// Boundary flags of UV curves: whether a curve on a side of its surface's
// parameter rectangle covers that side entirely or only a part of it.
#pragma once

#include <cstdint>

#include "zuk_env/ax_ElementHandle.h"

/// For a UV curve flagged on a side (1 to 4 whole, 11 to 14 part: v-min,
/// v-max, u-min, u-max), *piFlag := the whole-side flag when the ends of the
/// edge's 3D curve lie within pdTol[2] of the ends of the surface's boundary
/// curve of that side, in either order, else the partial flag. The UV curve
/// itself is not changed.
/// Status: 0; 1 "NULL pointer"; 2 "Illegal boundary flag" (any other flag);
/// 11 flag; 12 surface; 13 3D curve; 14 boundary curve; 15 evaluation.
int ax_CheckBoundaryFullPart(const double* pdTol, _AX_UVCRV* pzUvc, int32_t* piFlag);
