// The kernel's entry to the closed flag of a NURBS curve.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// gr_CheckNbcOpnCls: settles and stores the curve's closed flag and gives it
/// in *plClosed (may be null). Its status unchanged.
int gm_CheckNbcOpnCls(const double* pdTol, double dTol, NW_CURVE* pzCurve, int32_t* plClosed);
