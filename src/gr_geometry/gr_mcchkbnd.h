// Questions about the four boundaries of a NURBS surface; so far the pole
// points of its collapsed boundaries.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "gr_geometry/KgrSettingContext.h"

/// Up to four pole points of pzSurf with their codes: the u selector lPoleU
/// adds control point (0, 0) with code 13 (1), (last u, 0) with 14 (2) or both
/// (3); the v selector lPoleV then adds (0, 0) with 11 (1), (0, last v) with
/// 12 (2) or both (3); 0 and -1 add nothing. A u pole of a surface closed in u
/// has code 6, a v pole of one closed in v code 5. *plCount holds the points
/// written, also when the call stops at a failure. aiCode holds 4 entries,
/// adPoint 4 points of 3 doubles. Status: 0; 1 "Bad value in DegenV"; the
/// failing accessor's code.
int gr_GetSurfaceDegenPoints2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                              NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t bNoStorePole,
                              int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]);

/// gr_GetSurfaceDegenPoints2 with bNoStorePole 0.
int gr_GetSurfaceDegenPoints(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                             NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t* plCount, int32_t aiCode[4],
                             double adPoint[4][3]);
