// The kernel's entries to the boundary questions of a NURBS surface; so far
// the pole points of its collapsed boundaries.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// The pole points of pzSurf for the selectors lPoleU, lPoleV (0 or -1 none,
/// 1 start, 2 end, 3 both) with their codes (13, 14 u start, end; 11, 12 v
/// start, end; 6 or 5 in a closed direction); see gr_GetSurfaceDegenPoints2.
/// Status: 0; the tolerance read's code ("ax_GetTolByIndex"); the
/// implementation's status.
int ax_GetSurfaceDegenPoints2(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                              int32_t bNoStorePole, int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]);
/// ax_GetSurfaceDegenPoints2 with bNoStorePole 0.
int ax_GetSurfaceDegenPoints(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV,
                             int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]);
