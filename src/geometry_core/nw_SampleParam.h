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

/// A curve point of a marching step: parameter, point, first derivative, unit
/// tangent (zero when the derivative is shorter than the underflow tolerance)
/// and the derivative's length.
struct NBC_POINT {
  double t;
  double point[3];
  double derivative[3];
  double tangent[3];
  double derivativeLength;
};

/// Fills *out at t. Reported under "st_CalcNbcPoint". Status: 0;
/// 1 out (or tols, curve) null ("pzPoint == NULL"); 2 nwGtPtVc.
int st_CalcNbcPoint(const double tols[2], const NW_CURVE* curve, double t, NBC_POINT* out);

/// Chord-length parameters of n points (x, y, z each) scaled to [0, 1]:
/// params[0] = 0, params[n-1] = 1 always (two points give 0 and 1 whatever
/// their distance). The second argument is unused. Reported under
/// "nwParamPnts". Status: 0; 1 a null array or n < 1 ("NULL output");
/// 11 more than two points and a total length below tols[1] ("no length").
int nwParamPnts(const double tols[2], int32_t unused, int32_t n, const double* points,
                double* params);

/// The averaged, clamped knot vector of order p1 for n parameters (n + p1
/// values): p1 copies of params[0], interior knot p1 - 1 + i the mean of
/// params[i] … params[i + p1 - 2], p1 copies of params[n-1]. Always 0.
int st_CalcInterpKnot(int32_t p1, int32_t n, const double* params, double* knots);
