// Closed flag of a NURBS curve, decided from its end points and length.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Settles and stores the curve's closed flag (nwStClsF: end points within
/// dTol, length above pdTol[1] and at least twice the gap) and gives it in
/// *plClosed (may be null). Status: 0, or nwStClsF's code unchanged.
int gr_CheckNbcOpnCls(const double* pdTol, double dTol, NW_CURVE* pzCurve, int32_t* plClosed);
