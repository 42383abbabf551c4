// The kernel's entries to the boundary questions of a NURBS surface: the pole
// points of its collapsed boundaries and the boundary a curve lies on.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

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

/// The boundary code of pzCurve on pzSurf (0 none; 1 to 4 along the whole v
/// start, v end, u start, u end side; 11 to 14 on a part of it; -1 ambiguous)
/// with distance tolerance dTol and maximum tolerance dMaxTol (<= 0: the
/// default); bNoStorePole keeps computed pole flags out of the surface. See
/// mcCkBdTl2. Status: 0; the tolerance read's code ("ax_GetTolByIndex"); the
/// implementation's status.
int mcCkBdTl2_opt(const double* pdTol, double dTol, double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve,
                  int32_t bNoStorePole, int32_t* plResult);
