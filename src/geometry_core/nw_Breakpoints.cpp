#include "geometry_core/nw_Breakpoints.h"

#include <cstddef>
#include <limits>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_Breakpoints_cpp {

/// Frees a bfCalloc block on every exit unless released.
struct MemFree {
  void operator()(void* p) const { bfFreeMem(&p); }
};
template <class T>
using Block = std::unique_ptr<T[], MemFree>;

}  // namespace nw_Breakpoints_cpp

int nwGetNbcKnots(double tol, const NW_CURVE* curve, int32_t* count, double** breaks) {
  using namespace nw_Breakpoints_cpp;
  constexpr const char* kName = "nwGetNbcKnots";
  if (count == nullptr) return erPushCode(kName, 1, "NULL Pointer");
  int32_t mord = 0;
  int32_t ncpnt = 0;
  int32_t nknot = 0;
  if (nwGetInt(curve, &mord, &ncpnt, &nknot) != 0) return erPushCode(kName, 11, "nwGetInt");
  double* raw = nullptr;
  if (bfCalloc(static_cast<std::size_t>(nknot), sizeof(double), &raw) != 0 || raw == nullptr) {
    return erPushCode(kName, 12, "bfCalloc");
  }
  Block<double> list(raw);
  int32_t m = 0;
  list[m++] = curve->knot[mord - 1];
  for (int32_t k = mord - 1; k <= ncpnt; ++k) {
    if (curve->knot[k] - list[m - 1] > tol) list[m++] = curve->knot[k];
  }
  *count = m;
  if (breaks != nullptr) *breaks = list.release();
  return 0;
}

int st_GetSampleParamsOnCurve(double tol, const NW_CURVE* curve, int32_t n, int32_t* count,
                              int32_t** spans, double** params) {
  using namespace nw_Breakpoints_cpp;
  constexpr const char* kName = "st_GetSampleParamsOnCurve";
  if (count == nullptr) return erPushCode(kName, 1, "NULL Pointer");
  if (n < 1) return erPushCode(kName, 2, "invalid number of samples");
  int32_t m = 0;
  double* rawBreaks = nullptr;
  if (nwGetNbcKnots(tol, curve, &m, &rawBreaks) != 0) return erPushCode(kName, 11, "nwGetNbcKnots");
  const Block<double> b(rawBreaks);
  const std::size_t total =
      static_cast<std::size_t>(n) * static_cast<std::size_t>(m - 1) + std::size_t{1};
  if (total > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    return erPushCode(kName, 2, "invalid number of samples");
  }
  int32_t* rawSpans = nullptr;
  if (spans != nullptr && (bfCalloc(total, sizeof(int32_t), &rawSpans) != 0 || rawSpans == nullptr)) {
    return erPushCode(kName, 12, "bfCalloc");
  }
  Block<int32_t> s(rawSpans);
  double* rawParams = nullptr;
  if (params != nullptr && (bfCalloc(total, sizeof(double), &rawParams) != 0 || rawParams == nullptr)) {
    return erPushCode(kName, 13, "bfCalloc");
  }
  Block<double> p(rawParams);
  std::size_t c = 0;
  for (int32_t j = 0; j + 1 < m; ++j) {
    const double step = (b[j + 1] - b[j]) / n;
    for (int32_t i = 0; i < n; ++i, ++c) {
      if (s) s[c] = j;
      if (p) p[c] = i == 0 ? b[j] : p[c - 1] + step;
    }
  }
  if (s) s[c] = m - 2;
  if (p) p[c] = b[m - 1];
  *count = static_cast<int32_t>(total);
  if (spans != nullptr) *spans = s.release();
  if (params != nullptr) *params = p.release();
  return 0;
}
