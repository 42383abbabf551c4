// Cheap length estimate of a NURBS curve: the polyline through 2k - 1 chords
// per knot span, used as a threshold by the parameter-curve routines.
#include "geometry_core/uv_CalcCrvLen.h"

#include <cmath>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveEval.h"

namespace uv_CalcCrvLen_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/geometry_core/uv_CalcCrvLen";
constexpr const char* kName = "uvCalcCrvLen";
}  // namespace uv_CalcCrvLen_cpp

int uvCalcCrvLen(const NW_CURVE* curve, double* pdLength) {
  using namespace uv_CalcCrvLen_cpp;
  if (pdLength == nullptr || curve == nullptr) return erPush(kName, 1, "illegal inputs ( pdLength == NULL )."), 1;
  int32_t lOrder = 0, lNum = 0, lKnot = 0;
  if (nwGetInt(curve, &lOrder, &lNum, &lKnot) != 0 || lOrder < 1 || lNum < lOrder)
    return erPush(kName, 1, "illegal inputs ( pdLength == NULL )."), 1;
  std::vector<double> vecKnot(static_cast<size_t>(lKnot));
  if (nwGetDbl(curve, nullptr, vecKnot.data()) != 0) return erPush(kName, 1, "illegal inputs ( pdLength == NULL )."), 1;
  double adPrev[3];
  if (nwCvVect(curve, vecKnot[lOrder - 1], 0, adPrev, nullptr) != 0) return erPush(kName, 2, "nwCvVect()"), 2;
  const double dSmall = nhGetSmallTol();
  const int32_t nStep = 2 * lOrder - 1;
  double dLength = 0.0;
  for (int32_t i = lOrder; i <= lNum; ++i) {
    const double t0 = vecKnot[i - 1];
    const double t1 = vecKnot[i];
    if (t1 - t0 < dSmall) continue;
    for (int32_t j = 1; j <= nStep; ++j) {
      const double t = j == nStep ? t1 : t0 + (t1 - t0) * j / nStep;
      double adPnt[3];
      if (nwCvVect(curve, t, 0, adPnt, nullptr) != 0) return erPush(kName, 3, "nwCvVect()"), 3;
      dLength += std::sqrt((adPnt[0] - adPrev[0]) * (adPnt[0] - adPrev[0]) +
                           (adPnt[1] - adPrev[1]) * (adPnt[1] - adPrev[1]) +
                           (adPnt[2] - adPrev[2]) * (adPnt[2] - adPrev[2]));
      for (int k = 0; k < 3; ++k) adPrev[k] = adPnt[k];
    }
  }
  *pdLength = dLength;
  return 0;
}
