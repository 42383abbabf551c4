#include "geometry_core/uv_CurveJoin.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveCoord.h"

namespace uv_CurveJoin_cpp {
constexpr const char* kName = "uvCvJoin";

/// -1 (undecided) wins; otherwise the larger flag.
int32_t Combined(int32_t a, int32_t b) {
  if (a == -1 || b == -1) return -1;
  return a > b ? a : b;
}
}  // namespace uv_CurveJoin_cpp

int uvCvJoin(const NW_CURVE* first, const NW_CURVE* second, NW_CURVE** out) {
  using namespace uv_CurveJoin_cpp;
  if (first == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp0 = NULL ).");
  if (second == nullptr || out == nullptr) return erPushCode(kName, 2, "illegal inputs ( crvp1 = NULL ).");
  if (first->mord != second->mord) return erPushCode(kName, 3, "not same order.");
  const int32_t k = first->mord;
  const int32_t nA = first->ncpnt;
  const int32_t nB = second->ncpnt;
  double endA[4];
  double startB[4];
  nwGtXYZW(first, nA - 1, endA);
  nwGtXYZW(second, 0, startB);
  // Written so that a NaN weight is refused too.
  if (!(std::fabs(endA[3] - startB[3]) <= nhGetUnderflowTol())) {
    return erPushCode(kName, 4, "does not match end point weight.");
  }
  const std::int64_t n = static_cast<std::int64_t>(nA) + nB - 1;
  if (n > std::numeric_limits<int32_t>::max() - k) return erPushCode(kName, 6, "err in nwAlcNbs2().");
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(k, static_cast<int32_t>(n), Combined(first->dim, second->dim),
                Combined(first->ratflg, second->ratflg), &raw) != 0) {
    return erPushCode(kName, 6, "err in nwAlcNbs2().");
  }
  NwCurvePtr joined(raw);
  double p[4];
  for (int32_t i = 0; i < nA; ++i) {
    nwGtXYZW(first, i, p);
    nwStXYZW(joined.get(), i, p);
  }
  for (int32_t i = 1; i < nB; ++i) {
    nwGtXYZW(second, i, p);
    nwStXYZW(joined.get(), nA - 1 + i, p);
  }
  const double shift = first->knot[nA + k - 1] - second->knot[0];
  std::size_t at = 0;
  for (int32_t i = 0; i < nA + k - 1; ++i) nw_CurveCoord_h::WriteKnot(joined.get(), at++, first->knot[i]);
  for (int32_t i = k; i < nB + k; ++i) nw_CurveCoord_h::WriteKnot(joined.get(), at++, second->knot[i] + shift);
  *out = joined.release();
  return 0;
}
