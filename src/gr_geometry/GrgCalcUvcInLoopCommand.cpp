// Command that computes the precise parameter curves of one loop of a face from
// copies made beforehand, so that it can run on a worker thread.
#include "gr_geometry/GrgCalcUvcInLoopCommand.h"

#include <algorithm>
#include <cstdio>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/er_ErrorStack.h"
#include "gr_geometry/gr_CalcDistBetweenTwoNbc.h"
#include "gr_geometry/gr_CheckDistancePointAndSurface.h"
#include "gr_geometry/gr_CheckNbfOpnClsForDiv.h"
#include "gr_geometry/gr_CheckNbfOpnClsKeepPeriodic.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_mkuvc2.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace GrgCalcUvcInLoopCommand_cpp {
constexpr const char* kSrc = "src/gr_geometry/GrgCalcUvcInLoopCommand";
constexpr const char* kExecute = "GrgCalcUvcInLoopCommand::Execute";
constexpr const char* kPrecise = "st_CalculateAPreciseUVC";
// Analytic kinds that the maker treats by their own formulas; a plain NURBS
// attempt sometimes succeeds where those fail.
constexpr int32_t kKindSphere = 4;
constexpr int32_t kKindTorus = 5;
// Share of a short edge's length used as its UV tolerance on the short-curve
// attempt, so that the tolerance stays below the edge itself.
constexpr double kShortShare = 0.45;
// Seam classes of a new curve: on the seam of the closed first, second direction.
constexpr int32_t kClassSeamFirst = 13;
constexpr int32_t kClassSeamSecond = 23;

int Fail(const char* acName, int iCode, const char* acMsg, int iLine) {
  grLog(acName, iCode, acMsg, kSrc, iLine);
  return iCode;
}

bool IsSeamFlag(int32_t lFlag) { return lFlag == 5 || lFlag == 6; }

/// One call of the maker; a curve is kept only on success.
int MakeOnce(const KgrSettingContext* pzCtx, const double* pdTol, double dTolUvc, int32_t lMode, int32_t lSense,
             int32_t lBndFlag, const NW_CURVE* pzCrv3D, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc, int32_t* plClass) {
  double dAccuracy = 0.0;
  int32_t lPole = 0;
  *plClass = 0;
  const int iStatus = ax_mkuvc2(pzCtx, pdTol, dTolUvc, lMode, lSense, lBndFlag, pzCrv3D, pzSurf, ppzUvc,
                                &dAccuracy, &lPole, plClass);
  if (iStatus > 0) grLogAndFlush(kPrecise, iStatus, "gr_mkuvc2", kSrc, __LINE__);
  if (iStatus < 0) erClear();
  if (iStatus != 0) nwFreNbs(ppzUvc);
  return iStatus;
}

/// The maker once more with a sphere or torus seen as a plain NURBS surface;
/// the kind is put back whatever happens. *piKind receives a kind failure.
int MakeAsPlainNurbs(const KgrSettingContext* pzCtx, const double* pdTol, double dTolUvc, int32_t lMode,
                     int32_t lSense, int32_t lBndFlag, const NW_CURVE* pzCrv3D, NF_SURFACE* pzSurf,
                     NW_CURVE** ppzUvc, int32_t* plClass, int* piKind) {
  *piKind = 0;
  int32_t lKind = 0;
  if (ac_GetNbfType(pzSurf, &lKind) != 0) {
    *piKind = Fail(kPrecise, 11, "ac_GetNbfType", __LINE__);
    return *piKind;
  }
  if (lKind != kKindSphere && lKind != kKindTorus) return -1;
  if (ac_SetNbfType(pzSurf, 0) != 0) {
    *piKind = Fail(kPrecise, 12, "ac_SetNbfType", __LINE__);
    return *piKind;
  }
  const int iStatus = MakeOnce(pzCtx, pdTol, dTolUvc, lMode, lSense, lBndFlag, pzCrv3D, pzSurf, ppzUvc, plClass);
  if (ac_SetNbfType(pzSurf, lKind) != 0) {
    nwFreNbs(ppzUvc);
    *piKind = Fail(kPrecise, 13, "ac_SetNbfType", __LINE__);
    return *piKind;
  }
  return iStatus;
}

// Factor on the larger coincidence tolerance that gives the seam proximity
// distance when the seam's own gap cannot be measured (model length).
constexpr double kProximityFactor = 2.5;

bool IsClosed(int32_t lFlag) { return lFlag == 1 || lFlag == 2; }

/// Twice the largest distance between the two boundary curves that meet at
/// the seam of direction lDir (0: u-start and u-end, 1: v-start and v-end),
/// plus dTolCoinc. -1 when either boundary curve is collapsed.
int st_GetTolerance2CheckProximityWithSeam(const double* pdTol, double dTolCoinc, NF_SURFACE* pzSurf, int32_t lDir,
                                           double* pdTolOut) {
  constexpr const char* kName = "st_GetTolerance2CheckProximityWithSeam";
  const int iBase = lDir == 0 ? 11 : 21;
  NW_CURVE* apzBnd[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    if (ac_GetNbfBndCrv(pzSurf, 2 * lDir + 1 + k, &apzBnd[k]) != 0)
      return Fail(kName, iBase + k, "ac_GetNbfBndCrv", __LINE__);
    if (gr_IsNbcCollapsed(pdTol[0], pdTol[1], apzBnd[k])) return -1;
  }
  double dDist = 0.0;
  if (gr_CalcDistBetweenTwoNbc3(pdTol, -1.0, 0, apzBnd[0], apzBnd[1], 1, &dDist, nullptr, nullptr, nullptr) != 0)
    return Fail(kName, 21, "gr_CalcDistBetweenTwoNbc", __LINE__);
  *pdTolOut = 2.0 * dDist + dTolCoinc;
  return 0;
}

/// Proximity test of the new curve with the seam of direction lDir; the
/// distance comes from the seam's gap unless the periodic flag of that
/// direction is set. *pbNear only on success.
int st_IsNearSeam(const KgrSettingContext* pzCtx, const double* pdTol, double dTolCoinc, double dTolAngle,
                  double dMax, bool bMeasureGap, NF_SURFACE* pzSurf, const NW_CURVE* pzUvc, int32_t lDir,
                  bool* pbNear) {
  double dProx = kProximityFactor * dMax;
  if (bMeasureGap) {
    if (const int rc = st_GetTolerance2CheckProximityWithSeam(pdTol, dTolCoinc, pzSurf, lDir, &dProx); rc != 0) {
      grLogAndFlush(kPrecise, rc, "st_GetTolerance2CheckProximityWithSeam", kSrc, __LINE__);
      dProx = kProximityFactor * dMax;
    }
  }
  int32_t bNear = 0;
  const int rc =
      ax_CheckDistancePointAndSurface(pzCtx, pdTol, dTolCoinc, dTolAngle, dProx, pzSurf, pzUvc, lDir, &bNear);
  *pbNear = rc == 0 && bNear == 1;
  return rc;
}

void PrintFailed(const KgrSettingContext* pzCtx, int32_t lEdgeId, int32_t lFaceId) {
  if (gr_GetDebugLevel(pzCtx) < 3) return;
  char acText[128];
  std::snprintf(acText, sizeof acText, "  failed to calculate UV!! (edge,face)=(%ld,%ld)\n",
                static_cast<long>(lEdgeId), static_cast<long>(lFaceId));
  ax_ShowMessageString(3, 3, acText);
}
}  // namespace GrgCalcUvcInLoopCommand_cpp

void GrgCalcUvcInLoopCommand::AllocEdgeInfo(int32_t lNumEdge) {
  if (m_lNumEdge > 0 || lNumEdge <= 0) return;
  m_lNumEdge = lNumEdge;
  m_pzEdgeInfo.assign(static_cast<size_t>(lNumEdge), KgrUvcEdgeInfo{});
  m_ppzUvc.assign(static_cast<size_t>(lNumEdge), nullptr);
}

int GrgCalcUvcInLoopCommand::FreeEdgeInfo() {
  for (KgrUvcEdgeInfo& zInfo : m_pzEdgeInfo) nwFreNbs(&zInfo.pzCrv3D);
  for (NW_CURVE*& pzUvc : m_ppzUvc) nwFreNbs(&pzUvc);
  m_plSeam.clear();
  m_lNumSeam = 0;
  m_pzEdgeInfo.clear();
  m_ppzUvc.clear();
  m_lNumEdge = 0;
  return 0;
}

int GrgCalcUvcInLoopCommand::Execute() {
  using namespace GrgCalcUvcInLoopCommand_cpp;
  if (m_pzConfig == nullptr) return Fail(kExecute, 1, "m_pzConfig is not set", __LINE__);
  const KgrUvcInLoopConfig& zCfg = *m_pzConfig;
  const double* pdTol = zCfg.adTol;
  int32_t lMode = 0;
  int iResult = 0;
  for (int32_t i = 0; i < m_lNumEdge; ++i) {
    KgrUvcEdgeInfo& zE = m_pzEdgeInfo[i];
    int32_t lClass = 0;
    if (zE.bDegenerate != 0) {
      ++m_lNumSkipped;
      lMode = 0;
      continue;
    }
    if (zE.bMustCalculate == 0) {
      const KgrUvcEdgeInfo& zNext = m_pzEdgeInfo[(i + 1) % m_lNumEdge];
      int32_t bSet = 0;
      // The core keeps no per-thread reference state of its own yet, so the
      // reference is only passed on as the next-call mode.
      const int iRef = gr_SetUvReferenceParamForNext(pdTol, zE.lBndFlag, zE.lSense, m_pzSurf, zE.pzUvc2D,
                                                     zE.bUvcValid, zNext.bUvcValid, nullptr, nullptr, &bSet);
      if (iRef != 0) return Fail(kExecute, iRef, "gr_SetUvReferenceParamForNext", __LINE__);
      lMode = bSet != 0 ? 1 : 0;
      iResult = 0;
      continue;
    }

    NW_CURVE*& pzOut = m_ppzUvc[i];
    auto Attempt = [&](const double* pdUse, double dTolUvc, int32_t lUseMode) {
      nwFreNbs(&pzOut);
      const int iStatus =
          st_CalculateAPreciseUVC(zCfg.pzCtx, pdUse, zCfg.dTolCoinc, zCfg.dTolCoincOrg, zCfg.dTolAngle, zCfg.dTol11,
                                  zCfg.dTolUv, dTolUvc, lUseMode, zCfg.bSeamOption, m_pzSurf, zE.pzCrv3D, zE.lSense,
                                  &zE.lBndFlag, zE.bOnSeam, zE.lEdgeId, &pzOut, &lClass);
      if (iStatus != 0) {
        nwFreNbs(&pzOut);
        grLogAndFlush(kExecute, iStatus, kPrecise, kSrc, __LINE__);
      }
      return iStatus;
    };

    const double dFactor = zCfg.dTolFactor;
    int iStatus = 0;
    if (dFactor > 0.0) {
      const double adScaled[3] = {pdTol[0] * dFactor, pdTol[1], pdTol[2] * dFactor};
      iStatus = Attempt(adScaled, dFactor * m_dTol, lMode);
    } else {
      iStatus = Attempt(pdTol, m_dTol, lMode);
    }
    if (iStatus != 0 && zCfg.bRetry == 0) return iStatus;
    if (iStatus != 0 && dFactor > 0.0) iStatus = Attempt(pdTol, m_dTol, lMode);
    bool bRetried = false;
    if (iStatus != 0 && zE.dUvcLength >= 0.0 && zE.dUvcLength < 2.0 * m_dTol) {
      const double dT = kShortShare * zE.dUvcLength;
      const double adShort[3] = {pdTol[2] > 0.0 ? dT * pdTol[0] / pdTol[2] : pdTol[0], pdTol[1], dT};
      iStatus = Attempt(adShort, dT, 0);
      bRetried = true;
    }
    for (double dScale = 3.0; iStatus != 0 && dScale <= 27.0; dScale *= 3.0) {
      iStatus = Attempt(pdTol, dScale * m_dTol, 0);
      bRetried = true;
    }
    iResult = iStatus;
    if (iStatus != 0) {
      PrintFailed(zCfg.pzCtx, zE.lEdgeId, m_lFaceId);
      ++m_lNumFailed;
      lMode = 0;
      continue;
    }
    if (bRetried) grLogAndFlush(kExecute, 0, "retry of st_CalculateAPreciseUVC succeeded", kSrc, __LINE__);

    lMode = 1;
    const int32_t lFlag = zE.lBndFlag;
    if (lClass == kClassSeamFirst && lFlag != 3 && lFlag != 4 && lFlag != 13 && lFlag != 14) {
      zE.lBndFlag = 6;
      ++m_lNumChanged;
      lMode = 0;
    } else if (lClass == kClassSeamSecond && lFlag != 1 && lFlag != 2 && lFlag != 11 && lFlag != 12) {
      zE.lBndFlag = 5;
      ++m_lNumChanged;
      lMode = 0;
    } else {
      zE.bUvcValid = 1;
    }
  }
  return iResult;
}

int st_CalculateAPreciseUVC(const KgrSettingContext* pzCtx, const double* pdTol, double dTolCoinc,
                            double dTolCoincOrg, double dTolAngle, double /*dTol11*/, double /*dTolUv*/,
                            double dTolUvc, int32_t lMode, int32_t /*bSeamOption*/, NF_SURFACE* pzSurf,
                            const NW_CURVE* pzCrv3D, int32_t lSense, int32_t* plBndFlag, int32_t bOnSeam,
                            int32_t lEdgeId, NW_CURVE** ppzUvc, int32_t* plClass) {
  using namespace GrgCalcUvcInLoopCommand_cpp;
  if (plBndFlag == nullptr || ppzUvc == nullptr || plClass == nullptr)
    return Fail(kPrecise, 1, "NULL pointer", __LINE__);
  if (gr_GetDebugLevel(pzCtx) > 5) {
    char acText[64];
    ax_ShowMessageString(0, 6, "     Calc UV for an EDGE");
    std::snprintf(acText, sizeof acText, "       ID=(%d)", static_cast<int>(lEdgeId));
    ax_ShowMessageString(0, 6, acText);
  }
  NW_CURVE* pzUvc = nullptr;
  int32_t lClass = 0;
  const int iFirst = MakeOnce(pzCtx, pdTol, dTolUvc, lMode, lSense, *plBndFlag, pzCrv3D, pzSurf, &pzUvc, &lClass);
  int iStatus = iFirst;
  if (iStatus != 0) {
    int iKind = 0;
    iStatus = MakeAsPlainNurbs(pzCtx, pdTol, dTolUvc, lMode, lSense, *plBndFlag, pzCrv3D, pzSurf, &pzUvc, &lClass,
                               &iKind);
    if (iKind != 0) return iKind;
  }
  if (iStatus != 0) {
    if (*plBndFlag == 0 || *plBndFlag == -1) return Fail(kPrecise, iFirst, "ax_mkuvc2", __LINE__);
    // A boundary flag that does not fit the curve makes the maker fail; the
    // curve may still be made freely on the surface.
    iStatus = MakeOnce(pzCtx, pdTol, dTolUvc, lMode, lSense, 0, pzCrv3D, pzSurf, &pzUvc, &lClass);
    if (iStatus != 0) return Fail(kPrecise, iFirst, "gr_mkuvc2", __LINE__);
    *plBndFlag = 0;
  }
  NwCurvePtr pzHold(pzUvc);
  // The test whether a curve far from its 3D curve lies wrongly on a seam
  // needs the curve/curve intersection and the curve/surface gap, which are
  // not in this kernel yet; such a curve is kept.
  int32_t lCu = 0, lCv = 0, lPu = 0, lPv = 0;
  if (const int rc = gr_CheckNbfOpnClsForDiv_opt(pzCtx, pdTol, dTolCoinc, dTolAngle, pzSurf, 1, &lCu, &lCv); rc != 0)
    return Fail(kPrecise, rc, "gr_CheckNbfOpnClsForDiv_opt", __LINE__);
  if (const int rc = gr_CheckNbfOpnClsKeepPeriodic(pdTol, pdTol[2], pzSurf, &lPu, &lPv); rc != 0)
    return Fail(kPrecise, rc, "gr_CheckNbfOpnClsKeepPeriodic", __LINE__);
  const double dMax = std::max(dTolCoinc, dTolCoincOrg);
  const int32_t lFlag = *plBndFlag;
  int iLast = 0;
  bool bNear = false;
  // A curve flagged on a seam keeps its seam class whatever the maker said.
  if (lFlag == 6) {
    lClass = kClassSeamFirst;
  } else if (IsClosed(lCu) && lFlag != 5) {
    if (bOnSeam != 0) {
      iLast = st_IsNearSeam(pzCtx, pdTol, dTolCoinc, dTolAngle, dMax, !IsClosed(lPu), pzSurf, pzUvc, 0, &bNear);
      if (bNear) lClass = kClassSeamFirst;
    }
    if (!bNear && (lClass == 11 || lClass == 12)) {
      iLast = st_IsNearSeam(pzCtx, pdTol, dTolCoinc, dTolAngle, dMax, false, pzSurf, pzUvc, 0, &bNear);
      if (bNear) lClass = kClassSeamFirst;
    }
  }
  bNear = false;
  if (lFlag == 5) {
    lClass = kClassSeamSecond;
  } else if (IsClosed(lCv) && lFlag != 6) {
    if (bOnSeam != 0 && lClass != kClassSeamFirst) {
      iLast = st_IsNearSeam(pzCtx, pdTol, dTolCoinc, dTolAngle, dMax, !IsClosed(lPv), pzSurf, pzUvc, 1, &bNear);
      if (bNear) lClass = kClassSeamSecond;
    }
    if (!bNear && (lClass == kClassSeamFirst || lClass == 21 || lClass == 22)) {
      iLast = st_IsNearSeam(pzCtx, pdTol, dTolCoinc, dTolAngle, dMax, false, pzSurf, pzUvc, 1, &bNear);
      if (bNear) lClass = kClassSeamSecond;
    }
  }
  *ppzUvc = pzHold.release();
  *plClass = lClass;
  return iLast;
}

int gr_SetUvReferenceParamForNext(const double* pdTol, int32_t lBndFlag, int32_t lSense, NF_SURFACE* pzSurf,
                                  const NW_CURVE* pzUvc, int32_t bUvcValid, int32_t bNextUvcValid,
                                  KgrSetRefUvFunc pfnSetUv, KgrSetRefSurfFunc pfnSetSurf, int32_t* pbSet) {
  using namespace GrgCalcUvcInLoopCommand_cpp;
  constexpr const char* kName = "gr_SetUvReferenceParamForNext";
  if (pbSet == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbSet = 0;
  if (bNextUvcValid != 0 || IsSeamFlag(lBndFlag) || bUvcValid == 0 || pzUvc == nullptr) return 0;
  double dParam = 0.0;
  if (lSense == 1) {
    if (ac_GetNbcEndParam(pzUvc, &dParam) != 0) return Fail(kName, 23, "ac_GetNbcEndParam", __LINE__);
  } else if (ac_GetNbcStartParam(pzUvc, &dParam) != 0) {
    return Fail(kName, 24, "ac_GetNbcStartParam", __LINE__);
  }
  double adPnt[3] = {0.0, 0.0, 0.0};
  if (gr_gtptvc(pdTol, 0, dParam, pzUvc, adPnt, nullptr, nullptr) != 0) return Fail(kName, 26, "gr_gtptvc", __LINE__);
  if (pfnSetUv != nullptr) pfnSetUv(adPnt[0], adPnt[1]);
  if (pfnSetSurf != nullptr) pfnSetSurf(pzSurf);
  *pbSet = 1;
  return 0;
}
