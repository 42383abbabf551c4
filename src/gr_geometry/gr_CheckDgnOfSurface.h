// Whether the two boundaries of a NURBS surface in one parameter direction
// have collapsed to points (poles), and how wide they are.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Widths of the start and end boundary of direction lDir (0: u = dUMin and
/// u = dUMax; 1: v = dVMin and v = dVMax) into adWidth, and the pole flag of
/// the direction (0 none, 1 start, 2 end, 3 both) into *plPole. Corners are the
/// corner control points, or with bSurfacePoints the surface points at the
/// given parameters; corners that meet are measured through the boundary's
/// middle point, so that a closed boundary stays long. dMaxWidth above
/// pdTol[2] also counts a boundary narrower than dMaxWidth whose control
/// polygon has collapsed over at least half of its legs as width 0.
/// Status: 0; else the failing callee's code (nfGetInt, ac_GetNbfCptOrd,
/// nfGtPtVc, st_CheckDegen).
int gr_CheckDgnOfNbf3(const double* pdTol, double dMaxWidth, int32_t lDir, int32_t bSurfacePoints,
                      double dUMin, double dUMax, double dVMin, double dVMax, NF_SURFACE* pzSurf,
                      double adWidth[2], int32_t* plPole);

/// gr_CheckDgnOfNbf3 with no narrow test, the corner control points and the
/// surface's parameter range; *plPole the pole flag of lDir.
/// Status: 0; else the failing callee's code.
int gr_CheckDgnOfNbf(const double* pdTol, int32_t lDir, NF_SURFACE* pzSurf, int32_t* plPole);
