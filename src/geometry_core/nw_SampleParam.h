// Equally spaced sample parameters per knot span of a NURBS curve, the start
// of every refinement that wants the curve's shape span by span.
#pragma once

#include <algorithm>
#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// k parameters per knot span at least tols[1] long (the span's start and
/// k - 1 equally spaced ones), then the end parameter, into a heap array the
/// caller frees with bfFreeMem. *count is 0 and *params null first.
/// Status: 0; 1 "null pointer" (also k below 1); 2, 3 "error in nwSchMnt()"
/// for the first and the last knot value; 4 "error in calloc()".
int st_GetSampleParam(const double tols[2], const NW_CURVE* curve, int32_t k, int32_t* count, double** params);

/// The coarse samples of a list of distinct knot values (knots[0] is sampled
/// by the caller): in each span its start and then equally spaced parameters,
/// perSpan in all, the first span without its start and the last one with its
/// end, none above the last knot. visit(t) returns false to stop.
template <class Visit>
void nwForEachSpanSample(const double* knots, int32_t nKnot, int32_t perSpan, Visit&& visit) {
  const double dLast = knots[nKnot - 1];
  for (int32_t j = 0; j + 1 < nKnot; ++j) {
    const double dStep = (knots[j + 1] - knots[j]) / perSpan;
    const int32_t iFirst = j == 0 ? 1 : 0;
    const int32_t iLast = j + 2 == nKnot ? perSpan : perSpan - 1;
    for (int32_t i = iFirst; i <= iLast; ++i)
      if (!visit(std::min(knots[j] + i * dStep, dLast))) return;
  }
}
