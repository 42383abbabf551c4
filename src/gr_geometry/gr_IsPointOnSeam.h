// Whether a surface point lies on the seam of a closed parameter direction,
// and on which of its two boundaries.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// pdUv: (u, v) of the point; pdPnt: its 3D position, or null to accept the
/// boundary unseen. lDir 0 tests the u boundaries, any other value the v ones.
/// The parameter moves to the nearer end of its range (the middle goes to the
/// end); *plOnSeam := 1 for the start, 2 for the end boundary when the surface
/// point there is closer than pdTol[2] to pdPnt, else 0.
/// Status: 0; 1 "NULL pointer" (plOnSeam, pdUv or pdTol); 11, 12 the u, v range unreadable;
/// 21 the surface evaluation failed.
int gr_IsPointOnSeam(const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir, const double* pdUv,
                     const double* pdPnt, int32_t* plOnSeam);
