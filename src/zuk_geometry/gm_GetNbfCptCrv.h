// The kernel's entry to the curve through one row of a surface's control net,
// running in the other direction: what tests read when they compare
// neighbouring rows of the net.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// gr_GetNbfCptCrv: lDir 0 the row of u index lIndex running in v, lDir 1 the
/// row of v index lIndex running in u; the caller frees the curve with
/// nwFreNbs. Status: that of gr_GetNbfCptCrv.
int gm_GetNbfCptCrv(const NF_SURFACE* pzSurf, int32_t lDir, int32_t lIndex, NW_CURVE** ppCurve);
