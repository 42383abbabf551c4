// Breaking faces at parameters, all at a time or one after the other, with the
// side tests against a cut parameter and the re-division after new UV curves.
#include "zuk_topology/ax_BreakFace.h"
#include "zuk_topology/ax_BreakFaceSteps.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_TrimSurfaceByParameter.h"
#include "zuk_element/ax_ckfcid.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/ac_SetNbfData.h"
#include "zuk_geometry/ax_CalculateCurveLengthByPassPoints.h"
#include "zuk_geometry/gm_TrimSurface.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"
#include "zuk_uv/ax_trmsrf.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_RecordFlag.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_TrimSurfaceByParameter.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_topology/ax_RemoveDegeneratedFace.h"
#include "zuk_topology/df_DivideFaceAtParameter.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_BreakFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_BreakFace";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Width of the band around t in the parameter of the cut direction: the model
/// tolerance in parameter units of the surface, scaled as the division scales it.
int st_ParameterBand(_AX_FACE* pzFace, int32_t iDirection, double adCalcTol[3], double* pdBand) {
  constexpr const char* kName = "st_CheckArea";
  double dTol0 = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0 || ax_GetTol(adCalcTol) != 0)
    return Fail(kName, 2, "ax_GetModelTolerance", __LINE__);
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
    return Fail(kName, 3, "ax_GetFaceSurfGeometryPtr", __LINE__);
  double adParTol[2] = {};
  if (nfParTol(pzSurface, &adParTol[0], &adParTol[1]) == 0) {
    *pdBand = dTol0 / adCalcTol[0] * adParTol[iDirection == 1 ? 0 : 1];
    return 0;
  }
  // A surface degenerate along a side has no parameter tolerance; the model's
  // UV tolerance stands in, and the failure is not the caller's.
  erClear();
  if (ax_GetModelUVTolerance(ax_GetModel(), 0, pdBand) != 0) return Fail(kName, 3, "ax_GetModelUVTolerance", __LINE__);
  return 0;
}

/// Widens [*pdMin, *pdMax] by the cut-direction coordinate of the UV curve at
/// its start in loop direction and at its middle.
int st_SampleUvc(_AX_UVCRV* pzUvc, int iCoord, const double adCalcTol[3], double* pdMin, double* pdMax) {
  constexpr const char* kName = "st_CheckArea";
  int iFlag = 0;
  // A curve whose direction is not stored is not placed in its loop.
  if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0 || (iFlag != 1 && iFlag != -1))
    return Fail(kName, 13, "ax_getdir", __LINE__);
  int32_t iStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0)
    return Fail(kName, 14, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (pzCurve == nullptr) return Fail(kName, 15, "NO UV CURVE", __LINE__);
  double s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &s, &e) != 0) return Fail(kName, 21, "ac_GetNbcParamRange", __LINE__);
  double adStart[3] = {}, adMid[3] = {};
  if (nwGtPtVc(adCalcTol, 0, iFlag == 1 ? s : e, pzCurve, adStart, nullptr, nullptr) != 0)
    return Fail(kName, 22, "nwGtPtVc", __LINE__);
  if (nwGtPtVc(adCalcTol, 0, 0.5 * (s + e), pzCurve, adMid, nullptr, nullptr) != 0)
    return Fail(kName, 23, "nwGtPtVc", __LINE__);
  for (const double d : {adStart[iCoord], adMid[iCoord]}) {
    if (d > *pdMax) *pdMax = d;
    if (d < *pdMin) *pdMin = d;
  }
  return 0;
}

int st_CheckArea(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t* pbLower) {
  constexpr const char* kName = "st_CheckArea";
  try {
    if (pbLower == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
    *pbLower = -1;
    double adCalcTol[3] = {};
    double dBand = 0.0;
    const int iBand = st_ParameterBand(pzFace, iDirection, adCalcTol, &dBand);
    if (iBand != 0) return iBand;

    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0) return Fail(kName, 11, "ax_GetFaceFirstOuterLoop", __LINE__);
    int nUvc = 0;
    void** apUvc = nullptr;
    if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc) != 0) {
      ax_free(&apUvc);
      return Fail(kName, 12, "ax_GetAllElement", __LINE__);
    }
    const int iCoord = iDirection == 1 ? 0 : 1;
    double dMax = -1e-12;
    double dMin = 1e12;
    int rc = 0;
    for (int k = 0; k < nUvc && rc == 0; ++k)
      rc = st_SampleUvc(static_cast<_AX_UVCRV*>(apUvc[k]), iCoord, adCalcTol, &dMin, &dMax);
    ax_free(&apUvc);
    if (rc != 0) return rc;
    // Entirely on one side of the band: the side whose far end is nearer to t.
    if ((dMax - (t + dBand)) * ((t - dBand) - dMin) <= 0.0) *pbLower = (dMax - t) < (t - dMin) ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

/// Both sides ask the same question of a different box.
int st_CheckSideBox(const char* acName, _AX_FACE* pzFace, const double adBox[4], int32_t* pbOutOfRange) {
  try {
    if (!(pzFace != 0)) throw kfc::KxuRuntimeError("pzFace != 0", kSrc, __LINE__);
    if (!(pbOutOfRange != 0)) throw kfc::KxuRuntimeError("pbOutOfRange != 0", kSrc, __LINE__);
    // Sampling mode 2: the curves are sampled, not only their control boxes.
    constexpr int32_t kSamplingMode = 2;
    if (ax_CheckUVMinMax(pzFace, adBox[0], adBox[1], adBox[2], adBox[3], kSamplingMode, pbOutOfRange) != 0)
      throw kfc::KxuRuntimeError("ax_CheckUVMinMax", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int st_CheckLower(_AX_FACE* pzFace, int32_t fUv, double t, int32_t* pbOutOfRange) {
  const double adBox[4] = {0.0, fUv == 0 ? t : 1.0, 0.0, fUv == 0 ? 1.0 : t};
  return st_CheckSideBox("st_CheckLower", pzFace, adBox, pbOutOfRange);
}

int st_CheckUpper(_AX_FACE* pzFace, int32_t fUv, double t, int32_t* pbOutOfRange) {
  const double adBox[4] = {fUv == 0 ? t : 0.0, 1.0, fUv == 0 ? 0.0 : t, 1.0};
  return st_CheckSideBox("st_CheckUpper", pzFace, adBox, pbOutOfRange);
}

int st_IsUVCWithout2DGeom(void* pUvc, void* /*pUserData*/) {
  int iStatus = 0;
  const int rc = ax_GetUvcGeomStatus(static_cast<_AX_UVCRV*>(pUvc), &iStatus);
  if (rc != 0) return rc;
  return iStatus != 1 ? -1 : 0;
}

int st_IsFaceWithUVCWithout2DGeom(void* pLoop, void* pUserData) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, &st_IsUVCWithout2DGeom, kAxDoForAllStopAtError, pUserData);
}

int st_RecreateUvAndDivideAgain(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t iBreakOption,
                                int32_t* piCount, _AX_FACE** ppzLower, _AX_FACE** ppzUpper) {
  constexpr const char* kName = "st_RecreateUvAndDivideAgain";
  try {
    const int iWalk =
        ax_DoForAllWithData(pzFace, kFaceLoopList, &st_IsFaceWithUVCWithout2DGeom, kAxDoForAllStopAtError, nullptr);
    if (iWalk > 0) {
      ax_ReportError("st_IsFaceWithUVCWithout2DGeom", iWalk, "ax_DoForAll", kSrc, __LINE__);
      return -1;
    }
    // Every curve has its 2D geometry: making them anew would change nothing.
    if (iWalk == 0) return -1;
    // The self-intersection test of the surface (gm_CheckSelfIntSurf2) is not
    // in this build; the face's remaining UV geometry is kept, as for a surface
    // that does not intersect itself.
    const int rc = df_DivideFaceByParameter3(pzFace, iDirection, t, 0, iBreakOption, piCount, ppzLower, ppzUpper,
                                             nullptr, nullptr);
    if (rc == 0) return 0;
    ax_ReportCalleeError(kName, rc, "df_DivideFaceByParameter3", kSrc, __LINE__);
    return 1;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

}  // namespace ax_BreakFace_cpp

// ---------------------------------------------------------------------------
// The breaking entries: all parameters of a direction at a time, or one after
// the other with the base surface re-trimmed after each cut.

namespace ax_BreakFace_cpp {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Pieces put back at one parameter before every further piece is carried over
// undivided: a division that keeps leaving pieces across t must not loop.
constexpr int kMaxPutBack = 49;

/// One piece of work of the at-a-time break: the face and the parameter range
/// of the cut direction its surface is trimmed to at the end.
struct BreakPiece {
  _AX_FACE* pzFace;
  int32_t fUv;
  double dLower;
  double dUpper;
};

[[noreturn]] void Raise(const char* acStep, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acStep, kSrc, iLine); }
void Require(bool bHolds, const char* acCondition, int iLine) {
  if (!bHolds) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

int st_SurfaceBox(const NF_SURFACE* pzSurf, double adBox[4]) {
  if (ac_GetNbfStartParam(pzSurf, 0, &adBox[0]) != 0 || ac_GetNbfEndParam(pzSurf, 0, &adBox[1]) != 0) return 1;
  if (ac_GetNbfStartParam(pzSurf, 1, &adBox[2]) != 0 || ac_GetNbfEndParam(pzSurf, 1, &adBox[3]) != 0) return 1;
  return 0;
}

/// The face with the id, null when no face has it any more.
_AX_FACE* st_FaceById(int iId) {
  _AX_FACE* pzFace = nullptr;
  if (ax_ckfcid(iId, &pzFace) != 0) {
    erClear();
    return nullptr;
  }
  return pzFace;
}

int st_NormalizeSurfaceAndParameter(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV) {
  constexpr const char* kName = "st_NormalizeSurfaceAndParameter";
  try {
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr) Raise("ax_GetFaceSurfGeometryPtr", __LINE__);
    double adBox[4] = {};
    if (st_SurfaceBox(pzSurf, adBox) != 0) Raise("ac_GetNbfStartParam", __LINE__);
    double dEps = 0.0;
    if (ax_GetTolByIndex(1, &dEps) != 0) Raise("ax_GetTolByIndex", __LINE__);
    if (std::fabs(adBox[0]) < dEps && std::fabs(adBox[1] - 1.0) < dEps && std::fabs(adBox[2]) < dEps &&
        std::fabs(adBox[3] - 1.0) < dEps)
      return 0;
    for (int32_t k = 0; k < nu; ++k) adU[k] = (adU[k] - adBox[0]) / (adBox[1] - adBox[0]);
    for (int32_t k = 0; k < nv; ++k) adV[k] = (adV[k] - adBox[2]) / (adBox[3] - adBox[2]);
    NF_SURFACE* pzRaw = nullptr;
    if (ax_CopyFaceSurfGeometry(pzFace, &pzRaw) != 0 || pzRaw == nullptr) Raise("ax_CopyFaceSurfGeometry", __LINE__);
    const NfSurfacePtr pzCopy(pzRaw);
    if (ax_NormalizeSurface(pzCopy.get()) != 0) Raise("ax_NormalizeSurface", __LINE__);
    if (ax_ReplaceSurfaceOfFace(pzFace, pzCopy.get(), 0, adBox[0], adBox[1], adBox[2], adBox[3]) != 0)
      Raise("ax_ReplaceSurfaceOfFace", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_TrimAtParameter(_AX_FACE* pzFace, int32_t fUv, double dLower, double dUpper) {
  constexpr const char* kName = "st_TrimAtParameter";
  try {
    Require(pzFace != nullptr, "pzFace != 0", __LINE__);
    Require(fUv == 0 || fUv == 1, "fUv == 0 || fUv == 1", __LINE__);
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr) Raise("ax_GetFaceSurfGeometryPtr", __LINE__);
    double adBox[4] = {};
    if (st_SurfaceBox(pzSurf, adBox) != 0) Raise("ac_GetNbfStartParam", __LINE__);
    adBox[2 * fUv] = std::max(dLower, adBox[2 * fUv]);
    adBox[2 * fUv + 1] = std::min(dUpper, adBox[2 * fUv + 1]);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0) Raise("ax_GetTol", __LINE__);
    NF_SURFACE* pzRaw = nullptr;
    const int iTrim = gm_TrimSurface(adTol, pzSurf, adBox[0], adBox[1], adBox[2], adBox[3], &pzRaw);
    const NfSurfacePtr pzTrimmed(pzRaw);
    if (iTrim != 0) {
      // The piece keeps its surface: a trim that cannot be made is no failure of the break.
      ax_ReportCalleeError(kName, iTrim, "gm_TrimSurface", kSrc, __LINE__);
      return 0;
    }
    if (ax_NormalizeSurface(pzTrimmed.get()) != 0) Raise("ax_NormalizeSurface", __LINE__);
    if (ax_ReplaceSurfaceOfFace(pzFace, pzTrimmed.get(), 0, adBox[0], adBox[1], adBox[2], adBox[3]) != 0)
      Raise("ax_ReplaceSurfaceOfFace", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SetResultFromList(const std::vector<BreakPiece>& vecResult, int32_t bTrim, int32_t* pnFace,
                         _AX_FACE*** papzFace) {
  constexpr const char* kName = "st_SetResultFromList";
  try {
    Require(pnFace != nullptr, "pnFace != 0", __LINE__);
    Require(papzFace != nullptr, "papzFace != 0", __LINE__);
    KutAutoPtr<_AX_FACE*> apzOut(static_cast<int>(vecResult.size()));
    for (std::size_t k = 0; k < vecResult.size(); ++k) {
      const BreakPiece& zPiece = vecResult[k];
      if (bTrim != 0 && st_TrimAtParameter(zPiece.pzFace, zPiece.fUv, zPiece.dLower, zPiece.dUpper) != 0)
        Raise("st_TrimAtParameter", __LINE__);
      apzOut[k] = zPiece.pzFace;
    }
    *pnFace = static_cast<int32_t>(vecResult.size());
    *papzFace = apzOut.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_BreakFacesAtMultipleParamsInOneDir(int32_t nFace, _AX_FACE* const* apzFace, int32_t bTrim, int32_t bStrict,
                                          int32_t iBreakOption, int32_t fUv, int32_t nParam, const double* adParam,
                                          int32_t* pbProgress, int32_t* pnFaceBroken, _AX_FACE*** papzFaceBroken) {
  constexpr const char* kName = "st_BreakFacesAtMultipleParamsInOneDir";
  try {
    Require(pnFaceBroken != nullptr, "pnFaceBroken != 0", __LINE__);
    Require(papzFaceBroken != nullptr, "papzFaceBroken != 0", __LINE__);
    if (nParam <= 0 || adParam == nullptr) {
      KutAutoPtr<_AX_FACE*> apzCopy(nFace);
      for (int32_t k = 0; k < nFace; ++k) apzCopy[k] = apzFace[k];
      *pnFaceBroken = nFace;
      *papzFaceBroken = apzCopy.Release();
      return 0;
    }
    *pbProgress = 0;
    std::deque<BreakPiece> dqCurrent;
    std::deque<BreakPiece> dqNext;
    std::vector<BreakPiece> vecResult;
    for (int32_t k = 0; k < nFace; ++k) dqCurrent.push_back({apzFace[k], fUv, -kInfinity, kInfinity});

    bool bSkipRest = false;
    for (int32_t k = 0; k < nParam && !bSkipRest; ++k) {
      const double t = adParam[k];
      const bool bLast = k == nParam - 1;
      int nPutBack = 0;
      bool bUvFailure = false;
      auto fnForward = [&](const BreakPiece& zPiece) {
        if (bLast) vecResult.push_back(zPiece);
        else dqNext.push_back(zPiece);
      };
      auto fnCarryOver = [&](const BreakPiece& zPiece) {
        if (bLast) {
          vecResult.push_back(zPiece);
        } else if (bUvFailure && dqCurrent.empty() && dqNext.empty()) {
          vecResult.push_back(zPiece);
          bSkipRest = true;
        } else {
          dqNext.push_back(zPiece);
          *pbProgress = 1;
        }
      };
      auto fnPutBack = [&](const BreakPiece& zPiece) {
        dqCurrent.push_back(zPiece);
        ++nPutBack;
      };
      while (!dqCurrent.empty()) {
        BreakPiece zPiece = dqCurrent.front();
        dqCurrent.pop_front();
        if (nPutBack > kMaxPutBack) {
          ax_ReportError(kName, -1, "Reaching to MAX_RECURSION.", kSrc, __LINE__);
          fnCarryOver(zPiece);
          continue;
        }
        int32_t nPiece = 0;
        _AX_FACE* pzLower = nullptr;
        _AX_FACE* pzUpper = nullptr;
        int32_t bUvFail = 0;
        int32_t bUnsuitable = 0;
        const int iDivide = df_DivideFaceByParameter3(zPiece.pzFace, fUv + 1, t, bStrict, iBreakOption, &nPiece,
                                                      &pzLower, &pzUpper, &bUvFail, &bUnsuitable);
        if (bUvFail != 0) bUvFailure = true;
        if (iDivide != 0) {
          if (bUvFail != 0 && bUnsuitable == 0) {
            ax_ReportCalleeError(kName, iDivide, "df_DivideFaceByParameter3", kSrc, __LINE__);
            fnCarryOver(zPiece);
            continue;
          }
          erClear();
          if (bUnsuitable != 0) {
            int32_t bLower = -1;
            if (st_CheckArea(zPiece.pzFace, fUv + 1, t, &bLower) != 0) Raise("st_CheckArea", __LINE__);
            Require(bLower <= 1, "bLower <= 1", __LINE__);
            if (bLower == 0) {
              zPiece.dLower = t;
              fnForward(zPiece);
              *pbProgress = 1;
            } else if (bLower == 1) {
              zPiece.dUpper = t;
              vecResult.push_back(zPiece);
              *pbProgress = 1;
            } else {
              fnCarryOver(zPiece);
            }
            continue;
          }
          const int iAgain = st_RecreateUvAndDivideAgain(zPiece.pzFace, fUv + 1, t, iBreakOption, &nPiece, &pzLower,
                                                         &pzUpper);
          if (iAgain != 0) {
            ax_ReportCalleeError(kName, iAgain, iAgain < 1 ? "this face has uv geom" : "st_RecreateUvAndDivideAgain",
                                 kSrc, __LINE__);
            fnCarryOver(zPiece);
            continue;
          }
        }
        *pbProgress = 1;
        int32_t bOut = 0;
        if (st_CheckLower(pzLower, fUv, t, &bOut) != 0) Raise("st_CheckLower", __LINE__);
        if (bOut == 0) vecResult.push_back({pzLower, fUv, zPiece.dLower, t});
        else fnPutBack({pzLower, fUv, zPiece.dLower, zPiece.dUpper});
        bOut = 0;
        if (st_CheckUpper(pzUpper, fUv, t, &bOut) != 0) Raise("st_CheckUpper", __LINE__);
        if (bOut != 0) fnPutBack({pzUpper, fUv, zPiece.dLower, zPiece.dUpper});
        else fnForward({pzUpper, fUv, t, zPiece.dUpper});
      }
      std::swap(dqCurrent, dqNext);
      if (bUvFailure && dqCurrent.empty()) bSkipRest = true;
    }
    if (st_SetResultFromList(vecResult, (bTrim != 0 && *pbProgress != 0) ? 1 : 0, pnFaceBroken, papzFaceBroken) != 0)
      Raise("st_SetResultFromList", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_ResetFaceAfterRemoveDegenFace(int32_t* pnFace, _AX_FACE** apzFace) {
  constexpr const char* kName = "st_ResetFaceAfterRemoveDegenFace";
  try {
    Require(*pnFace != 0, "*pnFace != 0", __LINE__);
    std::vector<int> vecId(static_cast<std::size_t>(*pnFace), 0);
    for (int32_t k = 0; k < *pnFace; ++k)
      if (ax_getidx(apzFace[k], &vecId[k]) != 0) Raise("ax_getidx", __LINE__);
    for (const int iId : vecId) {
      _AX_FACE* pzFace = nullptr;
      if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClear();
        continue;
      }
      int bRemoved = 0;
      if (const int rc = ax_RemoveDegeneratedFace(pzFace, &bRemoved); rc != 0)
        ax_ReportCalleeError(kName, rc, "ax_RemoveDegeneratedFace", kSrc, __LINE__);
    }
    int32_t n = 0;
    for (const int iId : vecId) {
      _AX_FACE* const pzFace = st_FaceById(iId);
      if (pzFace != nullptr) apzFace[n++] = pzFace;
    }
    for (int32_t k = n; k < *pnFace; ++k) apzFace[k] = nullptr;
    *pnFace = n;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_CheckUv2dCurveDegenAndRecalcUv(int32_t nFace, _AX_FACE* const* apzFace) {
  constexpr const char* kName = "st_CheckUv2dCurveDegenAndRecalcUv";
  try {
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0) Raise("ax_GetTol", __LINE__);
    for (int32_t f = 0; f < nFace; ++f) {
      KutAutoPtr<void*> apLoop;
      int nLoop = 0;
      if (ax_GetAllElement(apzFace[f], kFaceLoopList, &nLoop, &apLoop.Ref()) != 0) Raise("ax_GetFaceAllLoop", __LINE__);
      for (int l = 0; l < nLoop; ++l) {
        auto* const pzLoop = static_cast<_AX_LOOP*>(apLoop[l]);
        KutAutoPtr<void*> apUvc;
        int nUvc = 0;
        if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) Raise("ax_GetLoopAllUVc", __LINE__);
        for (int c = 0; c < nUvc; ++c) {
          auto* const pzUvc = static_cast<_AX_UVCRV*>(apUvc[c]);
          int32_t iStatus = 0;
          NW_CURVE* pzCurve = nullptr;
          if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0) Raise("ax_GetUvc2DCurveGeometryPtr", __LINE__);
          if (pzCurve == nullptr) continue;
          double dLength = kInfinity;
          const int iLength = ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength);
          if (iLength != 0) {
            ax_ReportCalleeError(kName, iLength, "ax_CalculateCurveLengthByPassPoints", kSrc, __LINE__);
            continue;
          }
          if (!(dLength < adTol[1])) continue;
          if (ax_RemoveUvc2DGeometry(pzUvc) != 0) Raise("ax_RemoveUvc2DGeometry", __LINE__);
          const int iPrecise = ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop);
          if (iPrecise != 0) ax_ReportCalleeError(kName, iPrecise, "ax_SetPreciseUVCurveToLoop", kSrc, __LINE__);
          break;
        }
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

}  // namespace ax_BreakFace_cpp

int ax_BreakFaceAtMultipleParamsAtATime2(_AX_FACE* pzFace, int32_t iMode, int32_t bStrict, int32_t iBreakOption,
                                         int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pbCannotBreak,
                                         int32_t* pnFaceBroken, _AX_FACE*** papzFaceBroken) {
  using namespace ax_BreakFace_cpp;
  constexpr const char* kName = "ax_BreakFaceAtMultipleParamsAtATime2";
  try {
    Require(pzFace != nullptr, "pzFace != 0", __LINE__);
    if (pbCannotBreak != nullptr) *pbCannotBreak = 0;
    if (nu > 0 && nv > 0 && st_NormalizeSurfaceAndParameter(pzFace, nu, adU, nv, adV) != 0)
      Raise("st_NormalizeSurfaceAndParameter", __LINE__);
    const int32_t bTrim = iMode != 0 ? 1 : 0;
    _AX_FACE* const apzInput[1] = {pzFace};
    int32_t bProgressU = 0;
    int32_t nU = 0;
    KutAutoPtr<_AX_FACE*> apzU;
    if (st_BreakFacesAtMultipleParamsInOneDir(1, apzInput, bTrim, bStrict, iBreakOption, 0, nu, adU, &bProgressU, &nU,
                                              &apzU.Ref()) != 0)
      Raise("st_BreakFacesAtMultipleParamsInOneDir", __LINE__);
    int32_t bProgressV = 0;
    int32_t nAll = 0;
    KutAutoPtr<_AX_FACE*> apzAll;
    if (st_BreakFacesAtMultipleParamsInOneDir(nU, apzU, bTrim, bStrict, iBreakOption, 1, nv, adV, &bProgressV, &nAll,
                                              &apzAll.Ref()) != 0)
      Raise("st_BreakFacesAtMultipleParamsInOneDir", __LINE__);
    if (bProgressU == 0 && bProgressV == 0) {
      if (pbCannotBreak != nullptr) *pbCannotBreak = 1;
      ax_ReportError(kName, 11, "cannot break face", kSrc, __LINE__);
      return 11;
    }
    if (iMode == 1) {
      for (int32_t k = 0; k < nAll; ++k) {
        const int iTrim = ax_trmsrf(apzAll[k]);
        if (iTrim > 0) Raise("ax_trmsrf", __LINE__);
        if (iTrim < 0) ax_ReportCalleeError(kName, iTrim, "range of surface parameter is narrow.", kSrc, __LINE__);
      }
    }
    if (st_ResetFaceAfterRemoveDegenFace(&nAll, apzAll) != 0) Raise("st_ResetFaceAfterRemoveDegenFace", __LINE__);
    if (st_CheckUv2dCurveDegenAndRecalcUv(nAll, apzAll) != 0) Raise("st_CheckUv2dCurveDegenAndRecalcUv", __LINE__);
    if (pnFaceBroken != nullptr && papzFaceBroken != nullptr) {
      *pnFaceBroken = nAll;
      *papzFaceBroken = apzAll.Release();
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_BreakFace_cpp::kSrc)
}

int ax_BreakFace2(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, int32_t* pnFace,
                  _AX_FACE*** papzFace) {
  const int rc = ax_BreakFaceAtMultipleParamsAtATime2(pzFace, 1, 0, 0, nu, adU, nv, adV, nullptr, pnFace, papzFace);
  if (rc != 0)
    ax_ReportCalleeError("ax_BreakFace2", rc, "ax_BreakFaceAtMultipleParamsAtATime2", ax_BreakFace_cpp::kSrc, __LINE__);
  return rc;
}

int ax_BreakFace(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, _AX_FACE** apzFace) {
  using namespace ax_BreakFace_cpp;
  constexpr const char* kName = "ax_BreakFace";
  if (apzFace == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t nFace = 0;
  KutAutoPtr<_AX_FACE*> apzResult;
  if (ax_BreakFace2(pzFace, nu, adU, nv, adV, &nFace, &apzResult.Ref()) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_BreakFace2", kSrc, __LINE__);
    return 11;
  }
  const long long nRoom = (static_cast<long long>(nu) + 1) * (static_cast<long long>(nv) + 1);
  if (nFace > nRoom) {
    ax_ReportError(kName, -1, "internal error", kSrc, __LINE__);
    return -1;
  }
  for (int32_t k = 0; k < nFace; ++k) apzFace[k] = apzResult[k];
  return 0;
}

// ---------------------------------------------------------------------------
// The one-by-one break: each cut's lower face is final and its upper face is
// cut at the next parameter; with trimming, every piece's base surface becomes
// the matching slice of the uncut surface, normalised to [0,1].

namespace ax_BreakFace_cpp {

// A faces' junction in parameter space: parameter tolerance scaled up so that
// ends meeting "by eye" in UV count, while distinct corners do not.
constexpr double kJunctionScale = 10000000.0;
// st_DivideFaceByParameter: the UV curves of the face cannot be made.
constexpr int kUvFailure = 2001;

/// Face ids in the order the pieces are final; an id is entered once.
struct FaceTable {
  std::vector<int> vecId;
};

int st_AddFaceToTable(FaceTable* pzTable, _AX_FACE* pzFace) {
  if (pzFace == nullptr) return 0;
  int iId = 0;
  if (ax_getidx(pzFace, &iId) != 0) return 0;
  if (std::find(pzTable->vecId.begin(), pzTable->vecId.end(), iId) != pzTable->vecId.end()) return 0;
  pzTable->vecId.push_back(iId);
  return 0;
}

void st_CompactFaceTable(FaceTable* pzTable) {
  std::erase_if(pzTable->vecId, [](int iId) { return st_FaceById(iId) == nullptr; });
}

int st_TrimBaseSurface(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t bLast, int32_t* piSide) {
  constexpr const char* kName = "st_TrimBaseSurface";
  int32_t iSide = -1;
  if (st_CheckArea(pzFace, iDirection, t, &iSide) != 0) return Fail(kName, 11, "st_CheckArea", __LINE__);
  if (iSide == -1) return -1;
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 1, "ax_GetTol", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
    return Fail(kName, 12, "ax_GetFaceSurfGeometryPtr", __LINE__);
  double adBox[4] = {};
  if (st_SurfaceBox(pzSurf, adBox) != 0) return Fail(kName, 13, "ac_GetNbfStartParam", __LINE__);
  const int iAxis = iDirection == 1 ? 0 : 2;
  if (iSide == 1) adBox[iAxis + 1] = t;
  else adBox[iAxis] = t;
  NF_SURFACE* pzRaw = nullptr;
  const int iTrim = gm_TrimSurface(adTol, pzSurf, adBox[0], adBox[1], adBox[2], adBox[3], &pzRaw);
  const NfSurfacePtr pzTrimmed(pzRaw);
  if (iTrim != 0) return Fail(kName, 14, "gm_TrimSurface", __LINE__);
  if (ax_NormalizeSurface(pzTrimmed.get()) != 0) return Fail(kName, 15, "ax_NormalizeSurface", __LINE__);
  const int iReplace = ax_ReplaceSurfaceOfFace(pzFace, pzTrimmed.get(), 2, adBox[0], adBox[1], adBox[2], adBox[3]);
  if (iReplace < 0 && ax_GetSwitchValue(zuk::TRIM_SURFACE, nullptr) == 2 && bLast != 0) {
    ax_ReportCalleeError(kName, iReplace, "ax_ReplaceSurfaceOfFace", kSrc, __LINE__);
    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
      return Fail(kName, 21, "ax_GetFaceFirstOuterLoop", __LINE__);
    double adLoopBox[4] = {};
    if (ax_CalculateUVMinMaxOfLoop2(adTol, pzLoop, 1, adLoopBox) != 0)
      return Fail(kName, 22, "ax_CalculateUVMinMaxOfLoop", __LINE__);
    if (ax_TrimSurfaceByParameter(adTol, pzFace, adLoopBox[0], adLoopBox[1], adLoopBox[2], adLoopBox[3]) != 0)
      return Fail(kName, 23, "ax_TrimSurfaceByParameter", __LINE__);
  } else if (iReplace != 0) {
    return Fail(kName, 36, "ax_ReplaceSurfaceOfFace", __LINE__);
  }
  *piSide = iSide;
  return 0;
}

/// Outputs of one cut of st_BreakFaceAtParameters.
struct CutResult {
  int32_t bSkip = 0;
  int32_t bDone = 0;
  int32_t nPiece = 0;
  _AX_FACE* pzLower = nullptr;
  _AX_FACE* pzUpper = nullptr;
};

int st_DivideFaceByParameter(_AX_FACE* pzFace, int32_t iDirection, double x, const double* adParam, int32_t k,
                             int32_t n, int32_t bNoBaseTrim, int32_t iBreakOption, double* pdStart, CutResult* pzCut) {
  constexpr const char* kName = "st_DivideFaceByParameter";
  *pzCut = CutResult{};
  int32_t bUvFailure = 0;
  int32_t bUnsuitable = 0;
  int32_t nPiece = 0;
  _AX_FACE* pzLower = nullptr;
  _AX_FACE* pzUpper = nullptr;
  const int iDivide = df_DivideFaceByParameter3(pzFace, iDirection, x, 0, iBreakOption, &nPiece, &pzLower, &pzUpper,
                                                &bUvFailure, &bUnsuitable);
  if (iDivide != 0 && bUvFailure != 0) return Fail(kName, kUvFailure, "can't calculate UV curve", __LINE__);
  if (iDivide != 0 && bUnsuitable != 0) {
    ax_ReportCalleeError(kName, iDivide, "df_DivideFaceByParameter3", kSrc, __LINE__);
    if (bNoBaseTrim == 0) {
      int32_t iSide = -1;
      const int iTrim = st_TrimBaseSurface(pzFace, iDirection, x, k + 1 == n ? 1 : 0, &iSide);
      if (iTrim == 0 && iSide == 1) {
        pzCut->bDone = 1;
        return 0;
      }
      if (iTrim == 0 && iSide == 0) {
        *pdStart = adParam[k];
        pzCut->bSkip = 1;
        return 0;
      }
      if (iTrim > 0) ax_ReportCalleeError(kName, iTrim, "st_TrimBaseSurface", kSrc, __LINE__);
    }
    pzCut->bSkip = 1;
    return 0;
  }
  if (iDivide != 0) {
    erClear();
    const int iAgain =
        st_RecreateUvAndDivideAgain(pzFace, iDirection, x, iBreakOption, &nPiece, &pzLower, &pzUpper);
    if (iAgain == 99) return Fail(kName, 20, "st_RecreateUvAndDivideAgain", __LINE__);
    if (iAgain != 0) {
      ax_ReportCalleeError(kName, iAgain, "st_RecreateUvAndDivideAgain", kSrc, __LINE__);
      pzCut->bSkip = 1;
      return 0;
    }
  }
  pzCut->nPiece = nPiece;
  pzCut->pzLower = pzLower;
  pzCut->pzUpper = pzUpper;
  return 0;
}

/// First and last 2D control points (ordinary coordinates) of a UV curve with
/// 2D geometry. Status: 0; -1 no 2D geometry (status not 1); the step's code.
int st_Uvc2DEnds(const double* adTol, _AX_UVCRV* pzUvc, int iCodeBase, NW_CURVE** ppzCurve, int32_t* pnCpt,
                 double adFirst[3], double adLast[3]) {
  int32_t iStatus = 0;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, ppzCurve) != 0) return iCodeBase;
  if (iStatus != 1 || *ppzCurve == nullptr) return -1;
  if (ac_GetNbcNumCpt(*ppzCurve, pnCpt) != 0) return iCodeBase + 1;
  if (ac_GetNbcCptOrd(adTol[1], *ppzCurve, 0, adFirst) != 0) return iCodeBase + 2;
  if (ac_GetNbcCptOrd(adTol[1], *ppzCurve, *pnCpt - 1, adLast) != 0) return iCodeBase + 3;
  return 0;
}

/// The 3D start and end points of the UV curve's edge curve.
int st_Uvc3DTerminals(const double* adTol, _AX_UVCRV* pzUvc, double adStart[3], double adEnd[3]) {
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr) return 1;
  return gr_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0 ? 2 : 0;
}

double st_Dist(const double* a, const double* b, int nDim) {
  double d = 0.0;
  for (int i = 0; i < nDim; ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(d);
}

int st_AdjustOneTerminal(const double* adTol, _AX_UVCRV* pzUvc, int iKind, _AX_UVCRV* pzNeighbour,
                         int32_t* pbAdjusted) {
  constexpr const char* kName = "st_AdjustOneTerminal";
  NW_CURVE* pzCurve = nullptr;
  NW_CURVE* pzNbCurve = nullptr;
  int32_t nCpt = 0, nNbCpt = 0;
  double P0[3] = {}, Pn[3] = {}, Q0[3] = {}, Qn[3] = {};
  int rc = st_Uvc2DEnds(adTol, pzUvc, 11, &pzCurve, &nCpt, P0, Pn);
  if (rc == -1) return 0;
  if (rc != 0) return Fail(kName, rc, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  rc = st_Uvc2DEnds(adTol, pzNeighbour, 31, &pzNbCurve, &nNbCpt, Q0, Qn);
  if (rc == -1) return 0;
  if (rc != 0) return Fail(kName, rc, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  double adS[3] = {}, adE[3] = {}, adNbS[3] = {}, adNbE[3] = {};
  rc = st_Uvc3DTerminals(adTol, pzUvc, adS, adE);
  if (rc != 0) return Fail(kName, 20 + rc, "gm_GetNbcTerminals", __LINE__);
  rc = st_Uvc3DTerminals(adTol, pzNeighbour, adNbS, adNbE);
  if (rc != 0) return Fail(kName, 40 + rc, "gm_GetNbcTerminals", __LINE__);
  double d = 0.0;
  switch (iKind) {
    case 1: d = st_Dist(adS, adNbS, 3); break;
    case 2: d = st_Dist(adS, adNbE, 3); break;
    case 3: d = st_Dist(adE, adNbS, 3); break;
    case 4: d = st_Dist(adE, adNbE, 3); break;
    default: return Fail(kName, 43, "Unknown junction flag", __LINE__);
  }
  if (!(d < adTol[0])) return 0;
  std::vector<double> vecCpt(static_cast<std::size_t>(nNbCpt) * 4);
  if (nwGetDbl(pzNbCurve, vecCpt.data(), nullptr) != 0) return Fail(kName, 54, "nwGetDbl", __LINE__);
  const double* const adTarget = (iKind == 1 || iKind == 2) ? P0 : Pn;
  const std::size_t iAt = (iKind == 1 || iKind == 3) ? 0 : static_cast<std::size_t>(nNbCpt - 1) * 4;
  const double w = vecCpt[iAt + 3];
  if (!(w > 0.0)) return Fail(kName, 53, "ac_GetNbcWeight", __LINE__);
  vecCpt[iAt] = adTarget[0] * w;
  vecCpt[iAt + 1] = adTarget[1] * w;
  vecCpt[iAt + 2] = 0.0;
  if (nwSetDbl(pzNbCurve, vecCpt.data(), nullptr) != 0) return Fail(kName, 55, "nwSetDbl", __LINE__);
  if (nwFreeCachedData2(pzNbCurve, 0) != 0) return Fail(kName, 56, "nwFreeCachedData2", __LINE__);
  *pbAdjusted = 1;
  return 0;
}

int st_AdjustOneUvc(const double* adTol, _AX_UVCRV* pzUvc, const double P0[3], const double Pn[3],
                    _AX_UVCRV* pzNeighbour, int32_t* pbAdjusted) {
  constexpr const char* kName = "st_AdjustOneUvc";
  const double dJunction = adTol[1] * kJunctionScale;
  NW_CURVE* pzNbCurve = nullptr;
  int32_t nNbCpt = 0;
  double Q0[3] = {}, Qn[3] = {};
  const int rc = st_Uvc2DEnds(adTol, pzNeighbour, 31, &pzNbCurve, &nNbCpt, Q0, Qn);
  if (rc == -1) return 0;
  if (rc != 0) return Fail(kName, rc == 32 ? 34 : rc == 33 ? 35 : rc == 34 ? 36 : 31, "ax_GetUvc2DCurveGeometryPtr",
                           __LINE__);
  const double adDist[4] = {st_Dist(P0, Q0, 2), st_Dist(P0, Qn, 2), st_Dist(Pn, Q0, 2), st_Dist(Pn, Qn, 2)};
  int aiSlot[2] = {0, 0};
  for (int k = 0; k < 4; ++k) {
    if (!(adDist[k] > 0.0 && adDist[k] < dJunction)) continue;
    if (aiSlot[0] == 0) aiSlot[0] = k + 1;
    else aiSlot[1] = k + 1;
  }
  for (const int iKind : aiSlot) {
    if (iKind == 0) continue;
    if (st_AdjustOneTerminal(adTol, pzUvc, iKind, pzNeighbour, pbAdjusted) != 0)
      return Fail(kName, 44, "st_AdjustOneTerminal", __LINE__);
  }
  return 0;
}

int st_AdjustUvcInBrokenFace(const double* adTol, _AX_FACE* pzFace, int32_t iDirection, double t,
                             int32_t* pbAdjusted) {
  constexpr const char* kName = "st_AdjustUvcInBrokenFace";
  if (pzFace == nullptr || adTol == nullptr || (iDirection != 1 && iDirection != 2))
    return Fail(kName, 11, "illegal input", __LINE__);
  const double dEps = adTol[1];
  if (t < dEps || t > 1.0 - dEps) return 0;
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
    erClear();
    return 0;
  }
  KutAutoPtr<void*> apUvc;
  int nUvc = 0;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) return Fail(kName, 27, "ax_GetLoopAllUVc", __LINE__);
  const int iCoord = iDirection == 1 ? 0 : 1;
  for (int k = 0; k < nUvc; ++k) {
    auto* const pzUvc = static_cast<_AX_UVCRV*>(apUvc[k]);
    int32_t iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0)
      return Fail(kName, 31, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
    if (iStatus != 1 || pzCurve == nullptr) continue;
    int32_t nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0) return Fail(kName, 33, "ac_GetNbcNumCpt", __LINE__);
    if (nCpt != 2) continue;
    double P0[3] = {}, Pn[3] = {};
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, 0, P0) != 0) return Fail(kName, 35, "ac_GetNbcCptOrd", __LINE__);
    if (ac_GetNbcCptOrd(adTol[1], pzCurve, 1, Pn) != 0) return Fail(kName, 37, "ac_GetNbcCptOrd", __LINE__);
    if (!(std::fabs(P0[iCoord] - t) < dEps && std::fabs(Pn[iCoord] - t) < dEps)) continue;
    auto* const pzPrev = static_cast<_AX_UVCRV*>(apUvc[(k + nUvc - 1) % nUvc]);
    auto* const pzNext = static_cast<_AX_UVCRV*>(apUvc[(k + 1) % nUvc]);
    if (st_AdjustOneUvc(adTol, pzUvc, P0, Pn, pzPrev, pbAdjusted) != 0)
      return Fail(kName, 43, "st_AdjustOneUvc", __LINE__);
    if (st_AdjustOneUvc(adTol, pzUvc, P0, Pn, pzNext, pbAdjusted) != 0)
      return Fail(kName, 47, "st_AdjustOneUvc", __LINE__);
  }
  return 0;
}

/// The slice [a, b] of the copy in the cut direction, normalised to [0,1]².
/// Status: 0; 1 trimming; 2 normalisation.
int st_SliceOfCopy(const double* adTol, const NF_SURFACE* pzCopy, int32_t iDirection, double a, double b,
                   NfSurfacePtr* ppzSlice) {
  double adBox[4] = {};
  if (st_SurfaceBox(pzCopy, adBox) != 0) return 1;
  const int iAxis = iDirection == 1 ? 0 : 2;
  adBox[iAxis] = a;
  adBox[iAxis + 1] = b;
  NF_SURFACE* pzRaw = nullptr;
  if (gm_TrimSurface(adTol, pzCopy, adBox[0], adBox[1], adBox[2], adBox[3], &pzRaw) != 0) return 1;
  ppzSlice->reset(pzRaw);
  return ax_NormalizeSurface(pzRaw) != 0 ? 2 : 0;
}

/// The box [a, b] in the cut direction and [0, 1] in the other.
void st_CutBox(int32_t iDirection, double a, double b, double adBox[4]) {
  adBox[0] = 0.0;
  adBox[1] = 1.0;
  adBox[2] = 0.0;
  adBox[3] = 1.0;
  const int iAxis = iDirection == 1 ? 0 : 2;
  adBox[iAxis] = a;
  adBox[iAxis + 1] = b;
}

int st_TrimAndDivideFace0(const double* adTol, const NF_SURFACE* pzCopy, int32_t iDirection, double x, double s,
                          double p, _AX_FACE** ppzLower, _AX_FACE** ppzUpper, FaceTable* pzTable) {
  constexpr const char* kName = "st_TrimAndDivideFace0";
  int iLowerId = 0, iUpperId = 0;
  if (ax_getidx(*ppzLower, &iLowerId) != 0) return Fail(kName, 1, "ax_getidx", __LINE__);
  if (*ppzUpper != nullptr && ax_getidx(*ppzUpper, &iUpperId) != 0) return Fail(kName, 2, "ax_getidx", __LINE__);
  NfSurfacePtr pzSlice;
  const int iSlice = st_SliceOfCopy(adTol, pzCopy, iDirection, s, p, &pzSlice);
  if (iSlice == 1) ax_ReportCalleeError(kName, 11, "gm_TrimSurface", kSrc, __LINE__);
  if (iSlice == 2) return Fail(kName, 12, "ax_NormalizeSurface", __LINE__);
  if (iSlice == 0) {
    double adBox[4] = {};
    st_CutBox(iDirection, 0.0, x, adBox);
    const int iReplace = ax_ReplaceSurfaceOfFace(*ppzLower, pzSlice.get(), 3, adBox[0], adBox[1], adBox[2], adBox[3]);
    if (iReplace > 0) return Fail(kName, iReplace, "ax_ReplaceSurfaceOfFace", __LINE__);
    if (iReplace < 0) ax_ReportCalleeError(kName, iReplace, "ax_ReplaceSurfaceOfFace", kSrc, __LINE__);
  }
  *ppzLower = st_FaceById(iLowerId);
  st_AddFaceToTable(pzTable, *ppzLower);
  *ppzUpper = iUpperId != 0 ? st_FaceById(iUpperId) : nullptr;
  st_CompactFaceTable(pzTable);
  return 0;
}

int st_TrimAndDivideFace1(const double* adTol, const NF_SURFACE* pzCopy, int32_t iDirection, double x, double* pdStart,
                          double p, _AX_FACE* pzUpper, _AX_FACE** ppzNext, FaceTable* pzTable) {
  constexpr const char* kName = "st_TrimAndDivideFace1";
  *ppzNext = pzUpper;
  double dEnd = 1.0;
  if (ac_GetNbfEndParam(pzCopy, iDirection - 1, &dEnd) != 0) dEnd = 1.0;
  NfSurfacePtr pzSlice;
  const int iSlice = st_SliceOfCopy(adTol, pzCopy, iDirection, p, dEnd, &pzSlice);
  if (iSlice == 1) {
    ax_ReportCalleeError(kName, 11, "gm_TrimSurface", kSrc, __LINE__);
    return 0;
  }
  if (iSlice == 2) return Fail(kName, 12, "ax_NormalizeSurface", __LINE__);
  double adBox[4] = {};
  st_CutBox(iDirection, x, 1.0, adBox);
  const int iReplace = ax_ReplaceSurfaceOfFace(pzUpper, pzSlice.get(), 3, adBox[0], adBox[1], adBox[2], adBox[3]);
  if (iReplace > 0) return Fail(kName, iReplace, "ax_ReplaceSurfaceOfFace", __LINE__);
  if (iReplace < 0) ax_ReportCalleeError(kName, iReplace, "ax_ReplaceSurfaceOfFace", kSrc, __LINE__);
  else *pdStart = p;
  st_CompactFaceTable(pzTable);
  return 0;
}

int st_BreakFaceAtParameters(_AX_FACE* pzFace, int32_t bTrim, int32_t iDirection, int32_t n, const double* adParam,
                             int32_t bNoBaseTrim, int32_t iBreakOption, int32_t* pnFace, _AX_FACE*** papzFace) {
  constexpr const char* kName = "st_BreakFaceAtParameters";
  int iInputId = 0;
  if (ax_getidx(pzFace, &iInputId) != 0) return Fail(kName, 1, "ax_getidx", __LINE__);
  double adTol[3] = {};
  if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) return Fail(kName, 2, "ax_GetModelCalcTolerances", __LINE__);
  FaceTable zTable;
  zTable.vecId.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
  if (n <= 0) {
    st_AddFaceToTable(&zTable, pzFace);
  } else {
    _AX_TSUR* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr) return Fail(kName, 3, "ax_GetFaceTSur", __LINE__);
    NF_SURFACE* pzRaw = nullptr;
    if (ax_CopyTSurGeometry(pzTSur, &pzRaw) != 0 || pzRaw == nullptr) {
      nfFreNbf(&pzRaw);
      return Fail(kName, 4, "ax_CopyTSurGeometry", __LINE__);
    }
    const NfSurfacePtr pzCopy(pzRaw);
    if (iDirection != 1 && iDirection != 2) return 1;
    double s = 0.0;
    if (ac_GetNbfStartParam(pzCopy.get(), iDirection - 1, &s) != 0) return Fail(kName, 5, "ac_GetNbfStartParam", __LINE__);
    _AX_FACE* pzCurrent = pzFace;
    bool bEnterCurrent = true;
    for (int32_t k = 0; k < n && pzCurrent != nullptr; ++k) {
      const double p = adParam[k];
      const double x = (p - s) / (1.0 - s);
      CutResult zCut;
      const int iCut = st_DivideFaceByParameter(pzCurrent, iDirection, x, adParam, k, n, bNoBaseTrim, iBreakOption, &s,
                                                &zCut);
      if (iCut != 0) return Fail(kName, iCut, "st_DivideFaceByParameter", __LINE__);
      if (zCut.bSkip != 0) continue;
      if (zCut.bDone != 0) break;
      int32_t bAdjusted = 0;
      int rc = st_AdjustUvcInBrokenFace(adTol, zCut.pzLower, iDirection, p, &bAdjusted);
      if (rc == 0) rc = st_AdjustUvcInBrokenFace(adTol, zCut.pzUpper, iDirection, p, &bAdjusted);
      if (rc != 0) return Fail(kName, rc, "st_AdjustUvcInBrokenFace", __LINE__);
      if (bTrim == 0) {
        st_AddFaceToTable(&zTable, zCut.pzLower);
        pzCurrent = zCut.pzUpper;
        continue;
      }
      rc = st_TrimAndDivideFace0(adTol, pzCopy.get(), iDirection, x, s, p, &zCut.pzLower, &zCut.pzUpper, &zTable);
      if (rc != 0) return Fail(kName, rc, "st_TrimAndDivideFace0", __LINE__);
      if (zCut.pzUpper == nullptr) {
        bEnterCurrent = false;
        break;
      }
      rc = st_TrimAndDivideFace1(adTol, pzCopy.get(), iDirection, x, &s, p, zCut.pzUpper, &pzCurrent, &zTable);
      if (rc != 0) return Fail(kName, rc, "st_TrimAndDivideFace1", __LINE__);
    }
    if (bEnterCurrent) st_AddFaceToTable(&zTable, pzCurrent);
  }
  // Only the end pieces can be slivers: a cut lies close to a side of the face.
  std::vector<int> vecEndId;
  if (!zTable.vecId.empty()) vecEndId.push_back(zTable.vecId.front());
  if (zTable.vecId.size() > 1) vecEndId.push_back(zTable.vecId.back());
  for (const int iEndId : vecEndId) {
    _AX_FACE* pzEnd = nullptr;
    if (ax_ckfcid(iEndId, &pzEnd) != 0 || pzEnd == nullptr) {
      erClear();
      continue;
    }
    int bRemoved = 0;
    if (const int rc = ax_RemoveDegeneratedFace(pzEnd, &bRemoved); rc != 0)
      return Fail(kName, rc, "ax_RemoveDegeneratedFace", __LINE__);
  }
  st_CompactFaceTable(&zTable);
  if (zTable.vecId.empty() && st_FaceById(iInputId) != nullptr) zTable.vecId.push_back(iInputId);
  KutAutoPtr<_AX_FACE*> apzOut(static_cast<int>(zTable.vecId.size()));
  for (std::size_t k = 0; k < zTable.vecId.size(); ++k) apzOut[k] = st_FaceById(zTable.vecId[k]);
  *pnFace = static_cast<int32_t>(zTable.vecId.size());
  *papzFace = apzOut.Release();
  return 0;
}

}  // namespace ax_BreakFace_cpp

int ax_BreakFace4(_AX_FACE* pzFace, int32_t bTrim, int32_t nu, double* adU, int32_t nv, double* adV,
                  int32_t bAtATime, int32_t iBreakOption, int32_t* pnFace, _AX_FACE*** papzFace) {
  using namespace ax_BreakFace_cpp;
  constexpr const char* kName = "ax_BreakFace4";
  try {
    if (bAtATime != 0)
      return ax_BreakFaceAtMultipleParamsAtATime2(pzFace, bTrim != 0 ? 1 : 0, 0, iBreakOption, nu, adU, nv, adV,
                                                  nullptr, pnFace, papzFace);
    if (pnFace != nullptr) *pnFace = 0;
    const int32_t bNoBaseTrim = bTrim == 0 ? 1 : 0;
    int32_t nU = 0;
    KutAutoPtr<_AX_FACE*> apzU;
    int rc = st_BreakFaceAtParameters(pzFace, bTrim, 1, nu, adU, bNoBaseTrim, iBreakOption, &nU, &apzU.Ref());
    if (rc != 0) return Fail(kName, rc, "st_BreakFaceAtParameters", __LINE__);
    std::vector<int32_t> vecCount(static_cast<std::size_t>(nU), 0);
    std::vector<KutAutoPtr<_AX_FACE*>> vecPieces(static_cast<std::size_t>(nU));
    for (int32_t i = 0; i < nU; ++i) {
      if (apzU[i] == nullptr) continue;
      rc = st_BreakFaceAtParameters(apzU[i], bTrim, 2, nv, adV, bNoBaseTrim, iBreakOption, &vecCount[i],
                                    &vecPieces[i].Ref());
      if (rc != 0) {
        ax_ReportCalleeError("st_BreakFaceInVDirection", rc, "st_BreakFaceAtParameters", kSrc, __LINE__);
        return Fail(kName, rc, "st_BreakFaceInVDirection", __LINE__);
      }
    }
    if (papzFace == nullptr) return 0;
    int32_t nTotal = 0;
    for (const int32_t n : vecCount) nTotal += n;
    KutAutoPtr<_AX_FACE*> apzOut(nTotal);
    int32_t nCopied = 0;
    for (int32_t i = 0; i < nU; ++i)
      for (int32_t j = 0; j < vecCount[i]; ++j) apzOut[nCopied++] = vecPieces[i][j];
    if (pnFace != nullptr) *pnFace = nCopied;
    *papzFace = apzOut.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_BreakFace_cpp::kSrc)
}

int ax_BreakFace3(_AX_FACE* pzFace, int32_t nu, double* adU, int32_t nv, double* adV, int32_t bAtATime,
                  int32_t* pnFace, _AX_FACE*** papzFace) {
  return ax_BreakFace4(pzFace, 1, nu, adU, nv, adV, bAtATime, 0, pnFace, papzFace);
}
