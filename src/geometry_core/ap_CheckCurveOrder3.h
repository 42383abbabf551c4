// The analytic type of a quadratic NURBS curve: a line, a circle or another
// conic.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// tol the pair {coincident, underflow}, dtol the recognition distance.
/// *type := 1 line, 3 circle, 0 otherwise; *form (may be null) := the form of
/// that type (the caller's), null for 0. A curve that is not planar can only
/// be a line. Status: 0; 1 curve null; 2 type null; 3 "order is not 3";
/// 4 nwPlnChk; 7 nwApNbLn; 21 the circle test.
int ap_CheckCurveOrder3(const double tol[2], double dtol, NW_CURVE* curve, int32_t* type, void** form);
