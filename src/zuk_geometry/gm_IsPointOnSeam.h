// The kernel's entry to the seam side of a surface point.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// gr_IsPointOnSeam unchanged: *plOnSeam 1 or 2 for the start or end boundary
/// of direction lDir (0 u, else v), 0 off the seam. Status: that of
/// gr_IsPointOnSeam.
int gm_IsPointOnSeam(const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir, const double* pdUv,
                     const double* pdPnt, int32_t* plOnSeam);
