// Equally spaced sample parameters per knot span of a NURBS curve, the start
// of every refinement that wants the curve's shape span by span.
#include "geometry_core/nw_SampleParam.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_KnotSpan.h"

int st_GetSampleParam(const double tols[2], const NW_CURVE* curve, int32_t k, int32_t* count, double** params) {
  constexpr const char* kName = "st_GetSampleParam";
  if (tols == nullptr || curve == nullptr || count == nullptr || params == nullptr || k < 1)
    return erPushCode(kName, 1, "null pointer");
  *count = 0;
  *params = nullptr;
  const double* const knot = curve->knot;
  const int32_t nKnot = curve->mord + curve->ncpnt;
  int32_t m0 = 0, m1 = 0;
  if (nwSchMnt(tols, knot[0], curve, &m0) != 0) return erPushCode(kName, 2, "error in nwSchMnt()");
  if (nwSchMnt(tols, knot[nKnot - 1], curve, &m1) != 0) return erPushCode(kName, 3, "error in nwSchMnt()");
  // Intervals [K[j], K[j + 1]] from the last copy of the start value to the
  // last knot before the first copy of the end value.
  const int32_t jFirst = m0 - 1;
  const int32_t jEnd = nKnot - m1;  // one past the last interval's start index
  const std::size_t nInterval = jEnd > jFirst ? static_cast<std::size_t>(jEnd - jFirst) : 0;
  double* out = nullptr;
  if (bfCalloc(static_cast<std::size_t>(k) * nInterval + 1, sizeof(double), &out) != 0 || out == nullptr)
    return erPushCode(kName, 4, "error in calloc()");
  int32_t n = 0;
  for (int32_t j = jFirst; j < jEnd; ++j) {
    const double a = knot[j], b = knot[j + 1];
    if (b - a < tols[1]) continue;
    for (int32_t i = 0; i < k; ++i) out[n++] = a + i * (b - a) / k;
  }
  out[n++] = knot[jEnd];
  *count = n;
  *params = out;
  return 0;
}

int st_CalcNbcPoint(const double tols[2], const NW_CURVE* curve, double t, NBC_POINT* out) {
  constexpr const char* kName = "st_CalcNbcPoint";
  if (out == nullptr || tols == nullptr || curve == nullptr) {
    return erPushCode(kName, 1, "pzPoint == NULL");
  }
  NBC_POINT p{};
  p.t = t;
  if (nwGtPtVc(tols, 1, t, curve, p.point, p.derivative, nullptr) != 0) {
    return erPushCode(kName, 2, "nwGtPtVc");
  }
  p.derivativeLength = std::hypot(p.derivative[0], p.derivative[1], p.derivative[2]);
  if (!(p.derivativeLength >= tols[1]) || bfVecUnt(tols[1], p.derivative, p.tangent) != 0) {
    p.tangent[0] = p.tangent[1] = p.tangent[2] = 0.0;
  }
  *out = p;
  return 0;
}

int nwParamPnts(const double tols[2], int32_t /*unused*/, int32_t n, const double* points,
                double* params) {
  constexpr const char* kName = "nwParamPnts";
  if (params == nullptr || points == nullptr || tols == nullptr || n < 1) {
    return erPushCode(kName, 1, "NULL output");
  }
  params[0] = 0.0;
  if (n > 2) {
    for (int32_t i = 1; i < n; ++i) {
      const double* a = points + 3 * static_cast<std::size_t>(i - 1);
      const double* b = a + 3;
      params[i] = params[i - 1] + std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    }
    const double total = params[n - 1];
    if (total < tols[1]) return erPushCode(kName, 11, "no length");
    for (int32_t i = 1; i < n; ++i) params[i] /= total;
  }
  if (n > 1) params[n - 1] = 1.0;
  return 0;
}

int st_CalcInterpKnot(int32_t p1, int32_t n, const double* params, double* knots) {
  if (p1 < 1 || n < 1 || params == nullptr || knots == nullptr) return 0;
  for (int32_t j = 0; j < p1; ++j) {
    knots[j] = params[0];
    knots[n + j] = params[n - 1];
  }
  for (int32_t i = 1; i <= n - p1; ++i) {
    double sum = 0.0;
    for (int32_t l = i; l <= i + p1 - 2; ++l) sum += params[l];
    knots[p1 - 1 + i] = p1 > 1 ? sum / (p1 - 1) : params[i];
  }
  return 0;
}
