// Length of a whole NURBS curve, measured between its start and end parameter.
#pragma once

#include "geometry_core/nw_Curve.h"

/// *pdLength := the arc length of pzCurve over its parameter range.
/// Status: 0; else the failing callee's code unchanged (start parameter, end
/// parameter, nwLenNbs2).
int gr_CalculateCurveLengthByPassPoints(const double* pdTol, const NW_CURVE* pzCurve,
                                        double* pdLength);
