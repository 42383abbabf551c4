// End points of a NURBS curve with their first derivatives.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Point and (lNumDeriv 1) first derivative at the start and at the end
/// parameter through gr_gtptvc; a null pdStart skips the start, a null pdEnd
/// the end; derivative outputs may be null.
/// Status: 0; 1, 2 start, end parameter unreadable; 3 lNumDeriv above 2
/// ("Illegal input"); 4, 5 start, end evaluation.
int gr_GetNbcTerminals(const double* pdTol, const NW_CURVE* pzCurve, int32_t lNumDeriv,
                       double* pdStart, double* pdEnd, double* pdStartD1, double* pdEndD1);
