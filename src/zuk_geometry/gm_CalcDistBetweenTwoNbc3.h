// The kernel's entry to the distance between two NURBS curves.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// gr_CalcDistBetweenTwoNbc3 unchanged: lMode 0 the smallest distance between
/// the curves, 1 the largest distance of a point of the first from the
/// second; with bEarlyExit and dTol > 0 it may stop once the answer is known
/// to lie below (mode 0) or above (mode 1) dTol. Outputs may be null.
int gm_CalcDistBetweenTwoNbc3(const double* pdTol, double dTol, int32_t bEarlyExit,
                              NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t lMode, double* pdDist,
                              double* pdParam0, double* pdParam1, double* pdRange1);
