// Equally spaced sample parameters per knot span of a NURBS curve, the start
// of every refinement that wants the curve's shape span by span.
#include "geometry_core/nw_SampleParam.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry_core/bf_Memory.h"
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
