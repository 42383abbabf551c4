// Whether the rough UV curves of a loop can be trusted for its UV box, or the
// loop needs precise UV curves before the box is used.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *piNeedPrecise 1 when a rough UV curve (geometry status 2, boundary flag 0
/// or -1) of the loop has a control point beyond the box adBox (u-min, v-min,
/// u-max, v-max) shrunk by 10 % per side, and the edge's 3D curve near that
/// point projects onto the surface outside the unshrunk box; else 0. Only
/// sides at least model tolerance 1 inside the surface range are tested; a
/// box that spans the surface is never tested. dCoinc is unused while the
/// rough-mesh fallback of the projection is not available.
/// Status: 0; 1 "NULL pointer"; else the failed step's code (tolerances,
/// surface lookup, UV-curve walk, one curve's test). The curves are unchanged.
int ax_ckrguv(double dCoinc, _AX_LOOP* pzLoop, const double adBox[4], int32_t* piNeedPrecise);
