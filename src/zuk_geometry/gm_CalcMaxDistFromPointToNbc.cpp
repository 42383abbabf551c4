// Largest distance from a point to the points of a NURBS curve.
#include "zuk_geometry/gm_CalcMaxDistFromPointToNbc.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_SampleParam.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/gm_GetNbcKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CalcMaxDistFromPointToNbc_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CalcMaxDistFromPointToNbc";
constexpr const char* kName = "gm_CalcMaxDistFromPointToNbc";

double Dist3(const double* a, const double* b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The farthest sample so far.
struct Farthest {
  double dDist = 0.0;
  double dParam = 0.0;
  double adPnt[3] = {0.0, 0.0, 0.0};
};

/// Coarse stage: order samples per knot span (3·order for a rational curve),
/// the end knot included. *pdPrev and *pdNext bracket the farthest sample
/// between its neighbours.
int st_GuessFromSamplePoint(const double* pdTol, const NW_CURVE* pzCurve, const double* pdPnt,
                            Farthest* pzBest, double* pdPrev, double* pdNext) {
  constexpr const char* kStage = "st_GuessFromSamplePoint";
  if (pzBest == nullptr || pdPrev == nullptr || pdNext == nullptr) {
    ax_ReportError(kStage, 0, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t lOrder = 0;
  int iStatus = nwGetInt(pzCurve, &lOrder, nullptr, nullptr);
  if (iStatus != 0) {
    ax_ReportError(kStage, iStatus, "nwGetInt", kSrc, __LINE__);
    return 11;
  }
  int32_t lNumKnot = 0;
  KutAutoPtr<double> zKnots;
  iStatus = gm_GetNbcKnots(pdTol[1], pzCurve, &lNumKnot, &zKnots.Ref());
  if (iStatus != 0 || lNumKnot < 1) {
    ax_ReportError(kStage, iStatus, "gm_GetNbcKnots", kSrc, __LINE__);
    return 12;
  }
  int32_t lRational = 0;
  iStatus = ac_GetNbcRational(pzCurve, &lRational);
  if (iStatus != 0) {
    ax_ReportError(kStage, iStatus, "ac_GetNbcRational", kSrc, __LINE__);
    return 21;
  }
  const int32_t lPerSpan = lRational == 1 ? 3 * lOrder : lOrder;
  const double* pdKnots = zKnots.Get();
  const double dLast = pdKnots[lNumKnot - 1];
  Farthest zBest;
  zBest.dParam = pdKnots[0];
  iStatus = nwGtPtVc(pdTol, 0, zBest.dParam, pzCurve, zBest.adPnt, nullptr, nullptr);
  if (iStatus != 0) {
    ax_ReportError(kStage, iStatus, "nwGtPtVc", kSrc, __LINE__);
    return 31;
  }
  zBest.dDist = Dist3(pdPnt, zBest.adPnt);
  double dPrev = zBest.dParam;
  double dNext = dLast;
  bool bPrevBest = true;
  double dLastSample = zBest.dParam;
  nwForEachSpanSample(pdKnots, lNumKnot, lPerSpan, [&](double t) {
    if (bPrevBest) {
      dNext = t;
      bPrevBest = false;
    }
    double adX[3];
    iStatus = nwGtPtVc(pdTol, 0, t, pzCurve, adX, nullptr, nullptr);
    if (iStatus != 0) return false;
    const double d = Dist3(pdPnt, adX);
    if (d > zBest.dDist) {
      zBest.dDist = d;
      zBest.dParam = t;
      std::copy(adX, adX + 3, zBest.adPnt);
      dPrev = dLastSample;
      bPrevBest = true;
    }
    dLastSample = t;
    return true;
  });
  if (iStatus != 0) {
    ax_ReportError(kStage, iStatus, "nwGtPtVc", kSrc, __LINE__);
    return 21;
  }
  if (bPrevBest) dNext = dLast;
  *pzBest = zBest;
  *pdPrev = dPrev;
  *pdNext = dNext;
  return 0;
}

/// Fine stage: 10·order samples over [dPrev, dNext]; pzBest holds the coarse
/// maximum on entry and the answer on return.
int st_RefineDist(const double* pdTol, const NW_CURVE* pzCurve, const double* pdPnt, double dPrev,
                  double dNext, Farthest* pzBest) {
  constexpr const char* kStage = "st_RefineDist";
  int32_t lOrder = 0;
  int iStatus = ac_GetNbcOrder(pzCurve, &lOrder);
  if (iStatus != 0) {
    ax_ReportError(kStage, iStatus, "ac_GetNbcOrder", kSrc, __LINE__);
    return 1;
  }
  const int32_t n = 10 * lOrder;
  const double dStep = (dNext - dPrev) / n;
  for (int32_t i = 0; i <= n; ++i) {
    const double t = i == n ? dNext : dPrev + i * dStep;
    double adX[3];
    iStatus = nwGtPtVc(pdTol, 0, t, pzCurve, adX, nullptr, nullptr);
    if (iStatus != 0) {
      ax_ReportError(kStage, 21, "nwGtPtVc", kSrc, __LINE__);
      return 21;
    }
    const double d = Dist3(pdPnt, adX);
    if (d > pzBest->dDist) {
      pzBest->dDist = d;
      pzBest->dParam = t;
      std::copy(adX, adX + 3, pzBest->adPnt);
    }
  }
  return 0;
}
}  // namespace gm_CalcMaxDistFromPointToNbc_cpp

int gm_CalcMaxDistFromPointToNbc(const double* pdTol, const NW_CURVE* pzCurve, const double* pdPnt,
                                 double* pdDist, double* pdParam, double* pdCrvPnt) {
  using namespace gm_CalcMaxDistFromPointToNbc_cpp;
  try {
    if (pdTol == nullptr || pzCurve == nullptr || pdPnt == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    Farthest zBest;
    double dPrev = 0.0;
    double dNext = 0.0;
    int iStatus = st_GuessFromSamplePoint(pdTol, pzCurve, pdPnt, &zBest, &dPrev, &dNext);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_GuessFromSamplePoint", kSrc, __LINE__);
      return 11;
    }
    iStatus = st_RefineDist(pdTol, pzCurve, pdPnt, dPrev, dNext, &zBest);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_RefineMaxDist", kSrc, __LINE__);
      return 12;
    }
    if (pdDist != nullptr) *pdDist = zBest.dDist;
    if (pdParam != nullptr) *pdParam = zBest.dParam;
    if (pdCrvPnt != nullptr) std::copy(zBest.adPnt, zBest.adPnt + 3, pdCrvPnt);
    return 0;
  }
  KXU_CATCH_STATUS(kName, gm_CalcMaxDistFromPointToNbc_cpp::kSrc)
}
