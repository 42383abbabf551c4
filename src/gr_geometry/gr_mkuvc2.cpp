// Parameter curve of a 3D curve lying on a surface: the common wrapper round
// the settings context's parameter-curve maker, and the pole-boundary test.
#include "gr_geometry/gr_mkuvc2.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfaceShape.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Breakpoints.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_WholeCurve.h"
#include "geometry_core/uv_CalcCrvLen.h"
#include "geometry_core/nf_SurfProjection.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_mcchkbnd.h"
#include "gr_geometry/gr_ThinEntries.h"

namespace gr_mkuvc2_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_mkuvc2";

int Fail(const char* acName, int iCode, const char* acMsg, int iLine) {
  grLog(acName, iCode, acMsg, kSrc, iLine);
  return iCode;
}

/// A failed preparation only slows the maker down: keep no trace of it.
void Warn(int iCode, const char* acMsg, int iLine) { grLogAndFlush("ax_mkuvc2", iCode, acMsg, kSrc, iLine); }


/// Whether the boundary of core index lBnd collapses to a pole.
bool IsDegenerateBoundary(const NF_SURFACE* pzSurf, int32_t lBnd) {
  int32_t lPoleU = 0;
  int32_t lPoleV = 0;
  if (ac_GetNbfPoleFlags(pzSurf, &lPoleU, &lPoleV) != 0) {
    erClear();
    return false;
  }
  const int32_t lFlag = lBnd <= 2 ? lPoleU : lPoleV;
  const int32_t lSide = (lBnd == 1 || lBnd == 3) ? 1 : 2;
  return (lFlag & lSide) != 0;
}

/// The parameter curve of a curve too short to fit: an order-2 line whose two
/// control points both sit at the parameters of the curve's start point.
/// Status: 0; 3 the start point; 4 the projection; 5 the line.
int st_MakePointUvc(const double* pdTol, const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc) {
  constexpr const char* kName = "gr_CalculateUvcForNbc";
  double adStart[3];
  if (gr_GetNbcTerminals(pdTol, pzCurve, 0, adStart, nullptr, nullptr, nullptr) != 0)
    return Fail(kName, 3, "gm_GetNbcTerminals", __LINE__);
  double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
  int32_t lBoundary = 0;
  const int iPrp = nfSfPrp0(pzSurf, adStart, adFoot, &dU, &dV, &dDist, &lBoundary);
  if (iPrp > 0) return Fail(kName, 4, "nfSfPrp0", __LINE__);
  // A projection that stopped short is still the best place there is for a
  // curve of no length; its warning is no error of this call.
  if (iPrp < 0) erClear();
  const double adCpt[8] = {dU, dV, 0.0, 1.0, dU, dV, 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  if (nwStNURB2(2, 2, adCpt, adKnot, 2, 0, ppzUvc) != 0) return Fail(kName, 5, "nwStNURB2", __LINE__);
  return 0;
}
}  // namespace gr_mkuvc2_cpp

int32_t gr_MapBoundaryCodeToIndex(int32_t lBndCode) {
  switch (lBndCode) {
    case 1: case 5: case 11: return 3;
    case 2: case 12: return 4;
    case 3: case 6: case 13: return 1;
    case 4: case 14: return 2;
    default: return 0;
  }
}

int ax_mkuvc2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolUvc, int32_t lMode, int32_t lSense,
              int32_t lBndCode, const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc, double* pdAccuracy,
              int32_t* plPole, int32_t* plSeam) {
  using namespace gr_mkuvc2_cpp;
  constexpr const char* kName = "ax_mkuvc2";
  const NfTolRestore zRestore;
  if (pdTol == nullptr || pzCurve == nullptr || pzSurf == nullptr || ppzUvc == nullptr)
    return Fail(kName, 1, "NULL pointer", __LINE__);
  const double adPair[2] = {pdTol[0], pdTol[1]};
  if (nfSetTol(adPair, dTolUvc) != 0) return Fail(kName, 1, "nfSetTol", __LINE__);
  // The settings context carries no seam tolerance of its own, so the core's
  // seam tolerance is left as it is.
  if (ac_PrepareNbfPolynomial(pzSurf) != 0) Warn(0, "ac_PrepareNbfPolynomial", __LINE__);

  NW_CURVE* pzRaw = nullptr;
  if (lSense == 1) {
    if (nwCpyNbs(pzCurve, &pzRaw) != 0) return Fail(kName, 11, "nwCpyNbs", __LINE__);
  } else if (lSense == -1) {
    if (nwRevNbs(pzCurve, &pzRaw) != 0) return Fail(kName, 12, "nwRevNbs", __LINE__);
  } else {
    return Fail(kName, 13, "direction flag must be determined before", __LINE__);
  }
  const NwCurvePtr pzOriented(pzRaw);
  if (ac_PrepareNbcPolynomial(pzOriented.get()) != 0) Warn(0, "ac_PrepareNbcPolynomial", __LINE__);

  int32_t lBnd = gr_MapBoundaryCodeToIndex(lBndCode);
  if (lBnd != 0) {
    NW_CURVE* pzBndCurve = nullptr;
    if (ac_GetNbfBndCrv(pzSurf, lBnd, &pzBndCurve) != 0) return Fail(kName, 14, "ac_GetNbfBndCrv", __LINE__);
    if (IsDegenerateBoundary(pzSurf, lBnd)) {
      int32_t bOut = 1;
      const int iTest =
          st_IsEdgeWithBndFlagOutOfDegenSurf(pdTol, dTolUvc, lBnd, pzOriented.get(), pzBndCurve, pzSurf, &bOut);
      if (iTest != 0) Warn(iTest, "st_IsEdgeWithBndFlagOutOfDegenSurf", __LINE__);
      else if (bOut == 0) lBnd = 0;
    }
  }

  if (pzCtx == nullptr || pzCtx->pfnUvCalc == nullptr) return Fail(kName, 21, "uvMkPCr2", __LINE__);
  NW_CURVE* pzMade = nullptr;
  double dUnused = 0.0;
  int iMaker = 0;
  try {
    iMaker = pzCtx->pfnUvCalc(lMode, pzSurf, pzOriented.get(), lBnd, &pzMade, pdAccuracy, &dUnused, plPole, plSeam);
  } catch (...) {
    nwFreNbs(&pzMade);
    return Fail(kName, 99, "unknown exception", __LINE__);
  }
  const NwCurvePtr pzResult(pzMade);
  if (iMaker > 0) return Fail(kName, 21, "uvMkPCr2", __LINE__);
  if (iMaker < 0) {
    if (pzResult == nullptr) return -1;
    grLogAndFlush(kName, iMaker, "retry of uvMkPCr2_2 succeeded", kSrc, __LINE__);
  }
  if (pzResult == nullptr) return Fail(kName, 21, "uvMkPCr2", __LINE__);

  NW_CURVE* pzOut = nullptr;
  if (lSense == 1) {
    if (nwCpyNbs(pzResult.get(), &pzOut) != 0) return Fail(kName, 31, "nwCpyNbs", __LINE__);
  } else if (nwRevNbs(pzResult.get(), &pzOut) != 0) {
    return Fail(kName, 32, "nwCpyNbs", __LINE__);
  }
  *ppzUvc = pzOut;
  return 0;
}

int gr_CalculateUvcForNbc(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                          const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc) {
  using namespace gr_mkuvc2_cpp;
  constexpr const char* kName = "gr_CalculateUvcForNbc";
  if (ppzUvc == nullptr) return Fail(kName, 1, "null pointer", __LINE__);
  *ppzUvc = nullptr;
  double dLength = 0.0;
  if (pdTol == nullptr || uvCalcCrvLen(pzCurve, &dLength) != 0) return Fail(kName, 2, "nwCvDegn", __LINE__);
  int32_t lBndCode = 0;
  if (dLength < pdTol[0]) {
    if (mcCkBdTl2(pzCtx, pdTol, dTolIdx0, dTolIdx3, pdTol[2], -1.0, pzSurf, pzCurve, 0, &lBndCode) != 0)
      return Fail(kName, 2, "mcCkBdTl2", __LINE__);
    if (lBndCode == 0 || lBndCode == -1) return st_MakePointUvc(pdTol, pzCurve, pzSurf, ppzUvc);
  }
  double dTol = pdTol[2];
  for (int iAttempt = 0; iAttempt < 4; ++iAttempt, dTol *= 3.0) {
    double dDeviation = -1.0;
    int32_t lValue1 = 0;
    int32_t lValue2 = 0;
    const int iStatus =
        ax_mkuvc2(pzCtx, pdTol, dTol, 0, 1, lBndCode, pzCurve, pzSurf, ppzUvc, &dDeviation, &lValue1, &lValue2);
    if (iStatus == 0) return 0;
    nwFreNbs(ppzUvc);
    grLogAndFlush(kName, iStatus, "ax_mkuvc2", kSrc, __LINE__);
  }
  return Fail(kName, 11, "fail to create uv curve", __LINE__);
}

int st_IsEdgeWithBndFlagOutOfDegenSurf(const double* pdTol, double dTol, int32_t lBnd, const NW_CURVE* pzCurve,
                                       const NW_CURVE* pzBndCurve, const NF_SURFACE* pzSurf, int32_t* pbOut) {
  using namespace gr_mkuvc2_cpp;
  constexpr const char* kName = "st_IsEdgeWithBndFlagOutOfDegenSurf";
  if (pbOut == nullptr || pdTol == nullptr) return Fail(kName, 1, "null pointer", __LINE__);
  *pbOut = 0;
  const double adPair[2] = {pdTol[0], pdTol[1]};
  double dPhi = 0.0;
  double adAxis[3] = {0.0, 0.0, 0.0};
  const int32_t lDir = (lBnd == 3 || lBnd == 4) ? 1 : 0;
  if (nfGetRangeOfUvVector(adPair, 0.0, 0, lDir, pzSurf, nullptr, &dPhi, adAxis) != 0)
    return Fail(kName, 2, "nfGetRangeOfUvVector", __LINE__);
  if (lBnd == 2 || lBnd == 4)
    for (double& d : adAxis) d = -d;

  double adMin[3] = {0.0, 0.0, 0.0};
  double adMax[3] = {0.0, 0.0, 0.0};
  if (nwBoxNbs2(adPair, pzBndCurve, 3, adMin, adMax) != 0) return Fail(kName, 3, "nwBoxNbs2", __LINE__);
  double adMid[3];
  for (int k = 0; k < 3; ++k) adMid[k] = 0.5 * (adMin[k] + adMax[k]);

  int32_t lOrder = 0;
  if (nwGetInt(pzCurve, &lOrder, nullptr, nullptr) != 0) return Fail(kName, 11, "nwGetInt", __LINE__);
  int32_t lRational = 0;
  if (ac_GetNbcRational(pzCurve, &lRational) != 0) return Fail(kName, 12, "ac_GetNbcRational", __LINE__);
  const int32_t lPerSpan = lRational != 0 ? 2 * lOrder : lOrder;
  int32_t lNum = 0;
  double* pdParam = nullptr;
  if (st_GetSampleParamsOnCurve(pdTol[1], pzCurve, lPerSpan, &lNum, nullptr, &pdParam) != 0)
    return Fail(kName, 13, "gr_SamplePointsOnCurve", __LINE__);
  const std::unique_ptr<double, void (*)(double*)> zParams(pdParam, [](double* p) { bfFreeMem(&p); });

  for (int32_t i = 0; i < lNum; ++i) {
    double adP[3];
    if (gr_gtptvc(pdTol, 0, pdParam[i], pzCurve, adP, nullptr, nullptr) != 0)
      return Fail(kName, 21, "gr_gtptvc", __LINE__);
    const double adD[3] = {adP[0] - adMid[0], adP[1] - adMid[1], adP[2] - adMid[2]};
    double dTheta = 0.0;
    if (bfVecRad(pdTol[1], adAxis, adD, &dTheta) != 0) continue;
    if (dTheta <= dPhi) continue;
    const double dLen = std::sqrt(adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2]);
    const double dOff = dTheta - dPhi;
    const double dGap = dOff > 0.5 * std::numbers::pi ? dLen : dLen * std::sin(dOff);
    if (dGap > dTol) {
      *pbOut = 1;
      break;
    }
  }
  return 0;
}
