// Equally spaced sample parameters per knot span of a NURBS curve, the start
// of every refinement that wants the curve's shape span by span.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// k parameters per knot span at least tols[1] long (the span's start and
/// k - 1 equally spaced ones), then the end parameter, into a heap array the
/// caller frees with bfFreeMem. *count is 0 and *params null first.
/// Status: 0; 1 "null pointer" (also k below 1); 2, 3 "error in nwSchMnt()"
/// for the first and the last knot value; 4 "error in calloc()".
int st_GetSampleParam(const double tols[2], const NW_CURVE* curve, int32_t k, int32_t* count, double** params);
