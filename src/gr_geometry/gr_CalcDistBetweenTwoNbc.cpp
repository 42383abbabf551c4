// Distance between two NURBS curves: the smallest distance between them, or
// the largest distance of a point of the first curve from the second.
#include "gr_geometry/gr_CalcDistBetweenTwoNbc.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Breakpoints.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_SampleParam.h"
#include "gr_geometry/gr_CheckNbcRational.h"
#include "gr_geometry/gr_CurveEntries.h"
#include "gr_geometry/gr_GetNbcKnots.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_CalcDistBetweenTwoNbc_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CalcDistBetweenTwoNbc";
constexpr const char* kName = "gr_CalcDistBetweenTwoNbc3";

/// Chooses a minimum (less-than) or a maximum (greater-than) with one loop.
using Better = bool (*)(double, double);
bool IsLess(double a, double b) { return a < b; }
bool IsGreater(double a, double b) { return a > b; }

/// Sampled points of curve B, built on first use and shared by every search
/// of one call.
struct SampleCache {
  int32_t lNum = 0;
  double* pdParam = nullptr;
  double* pdPnt = nullptr;
  SampleCache() = default;
  SampleCache(const SampleCache&) = delete;
  SampleCache& operator=(const SampleCache&) = delete;
  ~SampleCache() {
    ts_free(&pdParam);
    ts_free(&pdPnt);
  }
};

/// The best sample found so far and the range of B's parameters visited.
struct SearchState {
  double dDist = 0.0;
  double dParam0 = 0.0;
  double dParam1 = 0.0;
  double dRangeMin = 0.0;
  double dRangeMax = 0.0;
  void Widen(double w) {
    dRangeMin = std::min(dRangeMin, w);
    dRangeMax = std::max(dRangeMax, w);
  }
};

/// The tolerance triple of the searches: the coincident member shrunk to a
/// tenth of the search's limit x (the core raises it to its floor again).
void MakeWorkTol(const double* pdTol, double x, double adWork[3]) {
  adWork[0] = std::min(pdTol[0], 0.1 * x);
  adWork[1] = pdTol[1];
  adWork[2] = pdTol[2];
}

double Dist3(const double* a, const double* b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// Improves the projection (*pdParam, pdFoot, *pdDist) of pdPnt onto pzCrv
/// from the cached samples, projecting again from the nearest better sample.
int st_CalcMinDistWithWholeCurve(const double* pdWork, double dFit, NW_CURVE* pzCrv,
                                 const double* pdPnt, SampleCache* pzCache, double* pdParam,
                                 double* pdFoot, double* pdDist) {
  constexpr const char* kStage = "st_CalcMinDistWithWholeCurve";
  if (pzCache == nullptr || pdParam == nullptr || pdFoot == nullptr || pdDist == nullptr) {
    grLog(kStage, 1, "null pointer", kSrc, __LINE__);
    return 1;
  }
  if (pzCache->lNum == 0) {
    int32_t lOrder = 0;
    int iStatus = ac_GetNbcOrder(pzCrv, &lOrder);
    if (iStatus != 0) {
      grLog(kStage, iStatus, "ac_GetNbcOrder", kSrc, __LINE__);
      return 11;
    }
    int32_t lNum = 0;
    iStatus = st_GetSampleParamsOnCurve(pdWork[1], pzCrv, lOrder, &lNum, nullptr, &pzCache->pdParam);
    if (iStatus != 0) {
      grLog(kStage, iStatus, "gr_SamplePointsOnCurve", kSrc, __LINE__);
      return 13;
    }
    if (ts_calloc(static_cast<std::size_t>(lNum) * 3, sizeof(double), &pzCache->pdPnt) != 0) {
      grLog(kStage, 2, "ts_calloc", kSrc, __LINE__);
      return 14;
    }
    for (int32_t i = 0; i < lNum; ++i) {
      iStatus = gr_gtptvc(pdWork, 0, pzCache->pdParam[i], pzCrv, &pzCache->pdPnt[3 * i], nullptr,
                          nullptr);
      if (iStatus != 0) {
        grLog(kStage, iStatus, "gr_gtptvc", kSrc, __LINE__);
        return 15;
      }
    }
    pzCache->lNum = lNum;
  }
  bool bImproved = false;
  for (int32_t i = 0; i < pzCache->lNum; ++i) {
    const double* pdSample = &pzCache->pdPnt[3 * i];
    const double d = Dist3(pdPnt, pdSample);
    if (d < *pdDist) {
      *pdDist = d;
      *pdParam = pzCache->pdParam[i];
      std::copy(pdSample, pdSample + 3, pdFoot);
      bImproved = true;
    }
  }
  if (!bImproved) return 0;
  double dParam = *pdParam;
  double adFoot[3];
  double dDist = 0.0;
  const int iStatus = gr_cvprp1(pdWork, dFit, pzCrv, pdPnt, *pdParam, &dParam, adFoot, &dDist);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "gr_cvprp1", kSrc, __LINE__);
    return 21;
  }
  *pdParam = dParam;
  std::copy(adFoot, adFoot + 3, pdFoot);
  *pdDist = dDist;
  return 0;
}

/// The arguments every sample of both stages needs.
struct SampleContext {
  const double* pdTol;
  const double* pdWork;
  double dTol;       // the caller's threshold
  double dReproject; // the maximum mode re-projects onto all of B beyond this
  NW_CURVE* pzCrv0;
  NW_CURVE* pzCrv1;
  SampleCache* pzCache;
  int32_t lMode;
  Better fnBetter;
};

/// Distance of A(t) from B, projected from the previous foot *pdFootParam
/// (updated); codes 21 to 24 of the stage named acStage.
int MeasureSample(const SampleContext& c, const char* acStage, double t, double* pdFootParam,
                  const SearchState& zBest, double* pdDist, bool* pbBetter) {
  double adPnt[3];
  int iStatus = nwGtPtVc(c.pdWork, 0, t, c.pzCrv0, adPnt, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(acStage, iStatus, "nwGtPtVc", kSrc, __LINE__);
    return 21;
  }
  double dW = *pdFootParam;
  double adFoot[3];
  double d = 0.0;
  iStatus = gr_cvprp1(c.pdWork, c.pdTol[2], c.pzCrv1, adPnt, *pdFootParam, &dW, adFoot, &d);
  if (iStatus != 0) {
    grLog(acStage, iStatus, "gr_cvprp1", kSrc, __LINE__);
    return 22;
  }
  if (d > c.pdTol[2]) {
    iStatus = st_CalcMinDistWithWholeCurve(c.pdWork, c.pdTol[2], c.pzCrv1, adPnt, c.pzCache, &dW,
                                           adFoot, &d);
    if (iStatus != 0) {
      grLog(acStage, iStatus, "st_CalcMinDistWithWholeCurve", kSrc, __LINE__);
      return 23;
    }
  }
  *pbBetter = false;
  if (c.fnBetter(d, zBest.dDist)) {
    // A local foot may be a far one: the largest distance must be a true one.
    if (c.lMode != 0 && c.dReproject > -c.pdTol[1] && d > c.dReproject) {
      iStatus = gr_cvprp0(c.pdWork, c.pdTol[2], c.pzCrv1, adPnt, &dW, adFoot, &d);
      if (iStatus != 0) {
        grLog(acStage, iStatus, "gr_cvprp0", kSrc, __LINE__);
        return 24;
      }
    }
    *pbBetter = c.fnBetter(d, zBest.dDist);
  }
  *pdFootParam = dW;
  *pdDist = d;
  return 0;
}

bool StopsEarly(const SampleContext& c, int32_t bEarlyExit, double d) {
  return bEarlyExit != 0 && c.dTol > 0.0 && c.fnBetter(d, c.dTol);
}

/// Coarse stage: the order's number of samples per knot span of A (three
/// times as many for a rational or undecided A). Fills the best sample and
/// the bracket [*pdStart, *pdEnd] between its neighbours.
int st_GuessFromSamplePoint(const SampleContext& c, int32_t bEarlyExit, SearchState* pzBest,
                            double* pdStart, double* pdEnd) {
  constexpr const char* kStage = "st_GuessFromSamplePoint";
  if (pzBest == nullptr || pdStart == nullptr || pdEnd == nullptr) {
    grLog(kStage, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t lOrder = 0;
  int iStatus = nwGetInt(c.pzCrv0, &lOrder, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "nwGetInt", kSrc, __LINE__);
    return 11;
  }
  int32_t lNumKnot = 0;
  double* pdKnots = nullptr;
  iStatus = gr_GetNbcKnots(c.pdTol[1], c.pzCrv0, &lNumKnot, &pdKnots);
  struct KnotBlock {
    double** ppd;
    ~KnotBlock() { ts_free(ppd); }
  } zKnotBlock{&pdKnots};
  if (iStatus != 0 || lNumKnot < 1) {
    grLog(kStage, iStatus, "gm_GetNbcKnots", kSrc, __LINE__);
    return 12;
  }
  int32_t lRational = -1;
  iStatus = ac_GetNbcRational(c.pzCrv0, &lRational);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "ac_GetNbcRational", kSrc, __LINE__);
    return 21;
  }
  const int32_t lPerSpan = lRational != 0 ? 3 * lOrder : lOrder;
  const double dFirst = pdKnots[0];
  const double dLast = pdKnots[lNumKnot - 1];

  double adPnt[3];
  iStatus = nwGtPtVc(c.pdWork, 0, dFirst, c.pzCrv0, adPnt, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "nwGtPtVc", kSrc, __LINE__);
    return 31;
  }
  double dW = 0.0;
  double adFoot[3];
  double d = 0.0;
  iStatus = gr_cvprp0(c.pdWork, c.pdTol[2], c.pzCrv1, adPnt, &dW, adFoot, &d);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "gr_cvprp0", kSrc, __LINE__);
    return 32;
  }
  SearchState zState;
  zState.dDist = d;
  zState.dParam0 = dFirst;
  zState.dParam1 = dW;
  zState.dRangeMin = dW;
  zState.dRangeMax = dW;
  double dStart = dFirst;
  double dEnd = dLast;
  bool bPrevBest = true;
  double dPrev = dFirst;
  bool bStopped = false;
  nwForEachSpanSample(pdKnots, lNumKnot, lPerSpan, [&](double t) {
    if (bPrevBest) {
      dEnd = t;
      bPrevBest = false;
    }
    bool bBetter = false;
    iStatus = MeasureSample(c, kStage, t, &dW, zState, &d, &bBetter);
    if (iStatus != 0) return false;
    if (bBetter) {
      zState.dDist = d;
      zState.dParam0 = t;
      zState.dParam1 = dW;
      dStart = dPrev;
      bPrevBest = true;
    }
    zState.Widen(dW);
    dPrev = t;
    bStopped = StopsEarly(c, bEarlyExit, d);
    return !bStopped;
  });
  if (iStatus != 0) return iStatus;
  if (bPrevBest && !bStopped) dEnd = dLast;
  *pzBest = zState;
  *pdStart = dStart;
  *pdEnd = dEnd;
  return 0;
}

/// Fine stage: n = 4·order samples (8·order for a rational A) over the
/// bracket, more in the minimum mode when the bracket is long against the
/// threshold. pzBest holds the guess on entry and the answer on return.
int st_RefineDist(const SampleContext& c, int32_t bEarlyExit, double dStart, double dEnd,
                  SearchState* pzBest) {
  constexpr const char* kStage = "st_RefineDist";
  int32_t lOrder = 0;
  if (pzBest == nullptr) {
    grLog(kStage, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int iStatus = ac_GetNbcOrder(c.pzCrv0, &lOrder);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "ac_GetNbcOrder", kSrc, __LINE__);
    return 1;
  }
  int32_t lRational = -1;
  iStatus = ac_GetNbcRational(c.pzCrv0, &lRational);
  if (iStatus != 0) {
    grLog(kStage, iStatus, "ac_GetNbcRational", kSrc, __LINE__);
    return 11;
  }
  if (lRational == -1) {
    iStatus = gr_CheckNbcRational(c.pdTol, c.pdTol[1], c.pzCrv0, &lRational);
    if (iStatus != 0) {
      grLog(kStage, iStatus, "gr_CheckNbcRational", kSrc, __LINE__);
      return 12;
    }
  }
  int32_t n = (lRational != 0 ? 8 : 4) * lOrder;
  if (c.lMode == 0 && c.dTol < pzBest->dDist) {
    double dLength = 0.0;
    iStatus = nwLenNbs2(c.pdWork, dStart, dEnd, c.pzCrv0, &dLength);
    if (iStatus != 0) {
      grLog(kStage, iStatus, "nwLenNbs2", kSrc, __LINE__);
      return 13;
    }
    if (dLength / n > 5.0 * c.dTol) {
      n *= 5;
    } else if (dLength / n > 2.0 * c.dTol) {
      n *= 2;
    }
  }
  const double dStep = (dEnd - dStart) / n;
  double dW = pzBest->dParam1;
  double u = dStart;
  for (int32_t i = 0; i <= n; ++i) {
    if (i == n) u = dEnd;
    double d = 0.0;
    bool bBetter = false;
    iStatus = MeasureSample(c, kStage, u, &dW, *pzBest, &d, &bBetter);
    if (iStatus != 0) return iStatus;
    if (bBetter) {
      pzBest->dDist = d;
      pzBest->dParam0 = u;
      pzBest->dParam1 = dW;
    }
    pzBest->Widen(dW);
    if (StopsEarly(c, bEarlyExit, d)) break;
    u += dStep;
  }
  return 0;
}

/// A curve shorter than the coincident tolerance stands for its start point.
struct ShortInfo {
  int32_t bShort = 0;
  double adStart[3] = {0.0, 0.0, 0.0};
  double dT0 = 0.0;
  double dT1 = 0.0;
};

int ReadShort(const double* pdTol, const NW_CURVE* pzCrv, int iLenCode, int iPntCode,
              ShortInfo* pzInfo) {
  int iStatus = gr_IsShortCurve(pdTol, pdTol[0], pzCrv, 1, 0.0, 0.0, 0, &pzInfo->bShort, nullptr,
                                nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "gr_IsShortCurve", kSrc, __LINE__);
    return iLenCode;
  }
  if (pzInfo->bShort == 0) return 0;
  iStatus = gr_GetNbcTerminals(pdTol, pzCrv, 0, pzInfo->adStart, nullptr, nullptr, nullptr);
  if (iStatus != 0) {
    grLog(kName, iStatus, "gr_GetNbcTerminals", kSrc, __LINE__);
    return iPntCode;
  }
  iStatus = gr_GetCurveParamRange(pzCrv, &pzInfo->dT0, &pzInfo->dT1);
  if (iStatus != 0) {
    grLog(kName, iStatus, "gr_GetCurveParamRange", kSrc, __LINE__);
    return iPntCode + 1;
  }
  return 0;
}

/// The parameter *pdW and distance *pd of the foot of a short curve's point
/// on the other curve: 0, or 21 (logged) when the projection fails.
int ProjectShort(const double* pdTol, NW_CURVE* pzOther, const double adPnt[3], double* pdW, double* pd) {
  double adFoot[3];
  const int iStatus = gr_cvprp0(pdTol, pdTol[2], pzOther, adPnt, pdW, adFoot, pd);
  if (iStatus != 0) {
    grLog(kName, iStatus, "gr_cvprp0", kSrc, __LINE__);
    return 21;
  }
  return 0;
}

/// The answer when at least one curve is short; *pbDone := false when the
/// general search must run.
int MeasureShort(const double* pdTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t lMode,
                 const ShortInfo& zA, const ShortInfo& zB, SearchState* pzOut, bool* pbDone) {
  *pbDone = true;
  if (zA.bShort != 0 && zB.bShort != 0) {
    *pzOut = {Dist3(zA.adStart, zB.adStart), zA.dT0, zB.dT0, zB.dT0, zB.dT1};
    return 0;
  }
  double dW = 0.0;
  double d = 0.0;
  if (zA.bShort != 0) {
    if (const int rc = ProjectShort(pdTol, pzCrv1, zA.adStart, &dW, &d); rc != 0) return rc;
    *pzOut = {d, zA.dT0, dW, dW, dW};
    return 0;
  }
  if (zB.bShort != 0 && lMode == 0) {
    if (const int rc = ProjectShort(pdTol, pzCrv0, zB.adStart, &dW, &d); rc != 0) return rc;
    *pzOut = {d, dW, zB.dT0, zB.dT0, zB.dT1};
    return 0;
  }
  *pbDone = false;
  return 0;
}
}  // namespace gr_CalcDistBetweenTwoNbc_cpp

int gr_CalcDistBetweenTwoNbc3(const double* pdTol, double dTol, int32_t bEarlyExit,
                              NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t lMode, double* pdDist,
                              double* pdParam0, double* pdParam1, double* pdRange1) {
  using namespace gr_CalcDistBetweenTwoNbc_cpp;
  if (pdTol == nullptr || pzCrv0 == nullptr || pzCrv1 == nullptr) {
    grLog(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  ShortInfo zA;
  ShortInfo zB;
  int iStatus = ReadShort(pdTol, pzCrv0, 1, 3, &zA);
  if (iStatus != 0) return iStatus;
  iStatus = ReadShort(pdTol, pzCrv1, 2, 5, &zB);
  if (iStatus != 0) return iStatus;

  SearchState zResult;
  bool bDone = false;
  iStatus = MeasureShort(pdTol, pzCrv0, pzCrv1, lMode, zA, zB, &zResult, &bDone);
  if (iStatus != 0) return iStatus;
  if (!bDone) {
    SampleCache zCache;
    double adWork[3];
    MakeWorkTol(pdTol, dTol, adWork);
    SampleContext zCtx{pdTol,  adWork, dTol, dTol, pzCrv0, pzCrv1, &zCache, lMode,
                       lMode == 0 ? &IsLess : &IsGreater};
    double dStart = 0.0;
    double dEnd = 0.0;
    iStatus = st_GuessFromSamplePoint(zCtx, bEarlyExit, &zResult, &dStart, &dEnd);
    if (iStatus != 0) {
      grLog(kName, iStatus, "st_GuessFromSamplePoint", kSrc, __LINE__);
      return 11;
    }
    const double g = zResult.dDist;
    if (!StopsEarly(zCtx, bEarlyExit, g)) {
      const double r = lMode != 0 && dTol > 0.0 ? std::max(g, dTol) : dTol;
      MakeWorkTol(pdTol, r, adWork);
      zCtx.dReproject = r;
      iStatus = st_RefineDist(zCtx, bEarlyExit, dStart, dEnd, &zResult);
      if (iStatus != 0) {
        grLog(kName, iStatus, "st_RefineMaxDist", kSrc, __LINE__);
        return 12;
      }
    }
  }
  if (pdDist != nullptr) *pdDist = zResult.dDist;
  if (pdParam0 != nullptr) *pdParam0 = zResult.dParam0;
  if (pdParam1 != nullptr) *pdParam1 = zResult.dParam1;
  if (pdRange1 != nullptr) {
    pdRange1[0] = zResult.dRangeMin;
    pdRange1[1] = zResult.dRangeMax;
  }
  return 0;
}

int gr_GetDistBetweenTwoNbc(const double* pdTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1,
                            int32_t lMode, double* pdDist, double* pdParam0, double* pdParam1,
                            double* pdRange1) {
  return gr_CalcDistBetweenTwoNbc3(pdTol, -1.0, 0, pzCrv0, pzCrv1, lMode, pdDist, pdParam0,
                                   pdParam1, pdRange1);
}
