// Whether a NURBS curve is a straight segment, judged by its control points
// against the chord from its first to its last control point.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbLinear := 1 when every inner control point lies within dTol of the chord
/// line, its foot inside the chord, and the feet advance along the chord in
/// order; a chord shorter than pdTol[0] is not straight. azEnds := the first
/// and the last control point (Cartesian, weight tolerance pdTol[1]), pdDir :=
/// their difference (not normalised), *pdMaxDev := the largest inner distance
/// met before the test stopped. All outputs are required. Failures are pushed
/// under "gm_IsLinearCurve". Status: 0; 1 "null pointer"; 2 "nwGetInt"; 3 an
/// end control point, 11 an inner one ("ac_GetNbcCptOrd").
int nwIsLinearCurveWithCpt(const double* pdTol, double dTol, const NW_CURVE* pzCurve, int32_t* pbLinear,
                           double azEnds[2][3], double pdDir[3], double* pdMaxDev);
