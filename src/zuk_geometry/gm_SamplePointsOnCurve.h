// The kernel's entry to the sample parameters of a NURBS curve: a fixed
// number of evenly spaced parameters in every knot span.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *ppdParam := each distinct knot span's start and lPerSpan - 1 evenly spaced
/// inner parameters, closed by the last knot (knots within dTol are one);
/// *plNum := their number. The caller frees the array with bfFreeMem.
/// Status: 0; 1 plNum null; 2 lPerSpan below 1; 11 the knots unreadable; 12,
/// 13 no memory.
int gm_SamplePointsOnCurve(double dTol, const NW_CURVE* pzCurve, int32_t lPerSpan,
                           int32_t* plNum, double** ppdParam);
