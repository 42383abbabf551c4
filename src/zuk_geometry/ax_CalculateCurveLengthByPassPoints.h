// The kernel's entry to the length of a whole NURBS curve.
#pragma once

#include "geometry_core/nw_Curve.h"

/// *pdLength := the arc length of pzCurve over its parameter range.
/// Status: that of gr_CalculateCurveLengthByPassPoints.
int ax_CalculateCurveLengthByPassPoints(const double* pdTol, const NW_CURVE* pzCurve,
                                        double* pdLength);
