// Boundary flags of UV curves: computing them from the 2D curve's samples,
// keeping seam flags, whole or part of a side, and the passes over a loop
// and a face.
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveEval.h"
#include "gr_geometry/KgrSettingContext.h"
#include "gr_geometry/gr_mkuvc2.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_CheckNbfOpnClsForDiv.h"
#include "zuk_geometry/gm_SetNbfCloseFlag.h"
#include "zuk_geometry/gm_SetNbfPoleFlag.h"
#include "zuk_geometry/mcchkbnd.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckIfCurveIsSeam.h"
#include "zuk_uv/ax_CheckPointsOnBoundary.h"

namespace ax_SetBoundaryFlagToUVCrv_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_SetBoundaryFlagToUVCrv";
// A whole-side flag and the partial flag of the same side differ by this.
constexpr int32_t kPartOffset = 10;


int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The core's side number (1 u-min, 2 u-max, 3 v-min, 4 v-max) of a whole-side
/// flag (1 v-min, 2 v-max, 3 u-min, 4 u-max); 0 for none.
int32_t st_SideOfFlag(int32_t iWhole) {
  constexpr int32_t aiSide[5] = {0, 3, 4, 1, 2};
  return iWhole >= 1 && iWhole <= 4 ? aiSide[iWhole] : 0;
}

int st_Ends(const double* pdTol, const NW_CURVE* pzCurve, double adStart[3], double adEnd[3]) {
  double t0 = 0.0;
  double t1 = 0.0;
  if (const int rc = ac_GetNbcParamRange(pzCurve, &t0, &t1); rc != 0) return rc;
  if (const int rc = nwGtPtVc(pdTol, 0, t0, pzCurve, adStart, nullptr, nullptr); rc != 0) return rc;
  return nwGtPtVc(pdTol, 0, t1, pzCurve, adEnd, nullptr, nullptr);
}

bool st_Near(const double a[3], const double b[3], double dTol) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) <= dTol;
}

constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

int st_Callee(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

bool st_IsSideFlag(int32_t iFlag) { return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14); }
bool st_IsClosed(int32_t lCls) { return lCls == 1 || lCls == 2; }

/// What both walks over a loop carry.
struct FlagData {
  double adTol[3];
  double dCoinc;
  int32_t iOption;
};

/// The straight line on the side of iFlag from the ends of the 2D curve is
/// valid when its ends on the surface meet the ends of the edge's 3D curve
/// within pdTol[2], in either order.
int st_IsValidUvGeom(const double* pdTol, const NW_CURVE* pzLine, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve3D,
                     int32_t* pbValid) {
  constexpr const char* kName = "st_IsValidUvGeom";
  if (pzLine == nullptr || pzSurf == nullptr || pzCurve3D == nullptr || pbValid == nullptr)
    return st_Fail(kName, 1, "null pointer", __LINE__);
  *pbValid = 0;
  double adUv0[3] = {}, adUv1[3] = {}, adC0[3] = {}, adC1[3] = {};
  if (st_Ends(pdTol, pzLine, adUv0, adUv1) != 0) return st_Callee(kName, 4, "gm_GetNbcTerminals", __LINE__);
  if (st_Ends(pdTol, pzCurve3D, adC0, adC1) != 0) return st_Callee(kName, 11, "gm_GetNbcTerminals", __LINE__);
  double adS0[3] = {}, adS1[3] = {};
  if (gn_sfvect2(pdTol, 0, adUv0[0], adUv0[1], pzSurf, adS0, nullptr, nullptr) != 0 ||
      gn_sfvect2(pdTol, 0, adUv1[0], adUv1[1], pzSurf, adS1, nullptr, nullptr) != 0)
    return st_Callee(kName, 5, "ax_sfvect", __LINE__);
  const double d = pdTol[2];
  *pbValid = ((st_Near(adS0, adC0, d) && st_Near(adS1, adC1, d)) || (st_Near(adS0, adC1, d) && st_Near(adS1, adC0, d)))
                 ? 1
                 : 0;
  return 0;
}

/// A curve flagged on a side gets a straight 2D curve on that side, or, when
/// the straight one does not meet its edge, one computed anew from the edge.
int st_ValidateAndAdjust2DCurveOnBoundary(const double* pdTol, _AX_UVCRV* pzUvc, int32_t iFlag) {
  constexpr const char* kName = "st_ValidateAndAdjust2DCurveOnBoundary";
  int32_t iStatus = 0;
  NW_CURVE* pzCurve2D = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve2D) != 0 || pzCurve2D == nullptr)
    return st_Callee(kName, 11, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
    return st_Callee(kName, 12, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  double adA[3] = {}, adB[3] = {};
  if (st_Ends(pdTol, pzCurve2D, adA, adB) != 0) return st_Callee(kName, 13, "gm_GetNbcTerminals", __LINE__);
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (ac_GetNbfStartParam(pzSurf, 0, &u0) != 0 || ac_GetNbfEndParam(pzSurf, 0, &u1) != 0 ||
      ac_GetNbfStartParam(pzSurf, 1, &v0) != 0 || ac_GetNbfEndParam(pzSurf, 1, &v1) != 0)
    return st_Callee(kName, 14, "gm_GetSurfParamRange", __LINE__);
  switch (iFlag % 10) {
    case 1: adA[1] = adB[1] = v0; break;
    case 2: adA[1] = adB[1] = v1; break;
    case 3: adA[0] = adB[0] = u0; break;
    case 4: adA[0] = adB[0] = u1; break;
    default: return 0;
  }
  const double adCpnt[8] = {adA[0], adA[1], 0.0, 1.0, adB[0], adB[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NW_CURVE* pzRaw = nullptr;
  if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzRaw) != 0) return st_Callee(kName, 21, "nwStNURB2", __LINE__);
  NwCurvePtr pzLine(pzRaw);
  NW_CURVE* pzCurve3D = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve3D) != 0 || pzCurve3D == nullptr)
    return st_Callee(kName, 22, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  int32_t bValid = 0;
  if (st_IsValidUvGeom(pdTol, pzLine.get(), pzSurf, pzCurve3D, &bValid) != 0)
    return st_Callee(kName, 23, "st_IsValidUvGeom", __LINE__);
  if (bValid == 0) {
    pzLine.reset();
    int32_t iDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0) return st_Callee(kName, 24, "ax_getdir", __LINE__);
    KgrSettingContext zCtx{};
    gr_InitContextFromEnv(&zCtx, ax_GetModel());
    NW_CURVE* pzNew = nullptr;
    double dAccuracy = 0.0;
    int32_t lPole = 0, lSeam = 0;
    const int rc = ax_mkuvc2(&zCtx, pdTol, pdTol[2], 0, iDir, iFlag, pzCurve3D, pzSurf, &pzNew, &dAccuracy, &lPole,
                             &lSeam);
    gm_NoOperation(&zCtx);
    pzLine.reset(pzNew);
    if (rc != 0 || pzLine == nullptr) return st_Callee(kName, 25, "ax_mkuvc2", __LINE__);
  }
  if (ax_AttachUvcGeometry(pzUvc, pzLine.get(), 1) != 0) return st_Callee(kName, 31, "ax_AttachUvcGeometry", __LINE__);
  return 0;
}

/// A flag 0 on a surface closed in u or v may belong to a seam; a seam
/// seen only at the coarser model tolerance 5 is set once more under it.
int st_CheckSeamForZeroFlag(const double* pdTol, double dCoinc, int32_t iOption, NF_SURFACE* pzSurf,
                            _AX_UVCRV* pzUvc) {
  constexpr const char* kName = "ax_SetBoundaryFlagToUVCrv2";
  int32_t lU = -1, lV = -1;
  if (gm_CheckNbfOpnClsForDiv_opt(pdTol, pzSurf, iOption, &lU, &lV) != 0)
    return st_Callee(kName, 101, "gm_CheckNbfOpnClsForDiv_opt", __LINE__);
  if (!st_IsClosed(lU) && !st_IsClosed(lV)) return 0;
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return st_Callee(kName, 102, "ax_GetUvcLoop", __LINE__);
  int32_t bAllowed = 0;
  if (ax_CheckIfConsecutiveSeamIsAllowed2(pzLoop, iOption, &bAllowed) != 0)
    return st_Callee(kName, 103, "ax_CheckIfConsecutiveSeamIsAllowed", __LINE__);
  int32_t bSeam = 0;
  if (ax_CheckIfCurveIsSeam(pzUvc, bAllowed, 0, &bSeam) != 0)
    return st_Callee(kName, 104, "ax_CheckIfCurveIsSeam", __LINE__);
  if (bSeam == 0) return 0;
  double dTol5 = 0.0;
  if (ax_GetTolByIndex(5, &dTol5) != 0) return st_Callee(kName, 105, "ax_GetTolByIndex", __LINE__);
  if (dTol5 <= pdTol[2]) return 0;
  if (ax_SetUvcBndFlag(pzUvc, -1) != 0) return st_Callee(kName, 106, "ax_SetUvcBndFlag", __LINE__);
  const double adTol5[3] = {pdTol[0], pdTol[1], dTol5};
  if (ax_SetBoundaryFlagToUVCrv2(adTol5, dCoinc, iOption, pzUvc) != 0)
    return st_Callee(kName, 107, "Recursive: ax_SetBoundaryFlagToUVCrv2", __LINE__);
  return 0;
}

/// A side flag on a surface closed or periodic in that side's direction is a
/// seam: *piSeam := 5 (v sides) or 6 (u sides), else -1.
int st_CheckIfSeamWithBndFlag(NF_SURFACE* pzSurf, int32_t iFlag, int32_t* pbSeam, int32_t* piSeam) {
  constexpr const char* kName = "st_CheckIfSeamWithBndFlag";
  *pbSeam = 0;
  *piSeam = -1;
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return st_Callee(kName, 1, "ax_GetTol", __LINE__);
  double dTol0 = 0.0, dCoincOrg = 0.0;
  if (ax_GetTolByIndex(0, &dTol0) != 0) return st_Callee(kName, 2, "ax_GetTolByIndex", __LINE__);
  if (ax_GetModelTolCoincOrg(ax_GetModel(), &dCoincOrg) != 0)
    return st_Callee(kName, 3, "ax_GetModelTolCoincOrg", __LINE__);
  int32_t lU = -1, lV = -1;
  if (gm_CheckNbfOpnCls(adTol, std::max(dTol0, dCoincOrg), pzSurf, &lU, &lV) != 0)
    return st_Callee(kName, 11, "gm_CheckNbfOpnCls", __LINE__);
  const int32_t iSide = iFlag > kPartOffset ? iFlag - kPartOffset : iFlag;
  if ((iSide == 1 || iSide == 2) && st_IsClosed(lV)) *piSeam = 5;
  if ((iSide == 3 || iSide == 4) && st_IsClosed(lU)) *piSeam = 6;
  *pbSeam = *piSeam != -1 ? 1 : 0;
  return 0;
}

void DebugBndFlgUpdate(_AX_UVCRV* pzUvc, int32_t iFlag) {
  if (ax_GetDebugLevel() < 6) return;
  _AX_EDGE* pzEdge = nullptr;
  _AX_TSUR* pzTSur = nullptr;
  int iEdge = -1, iTSur = -1;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) == 0) ax_getidx(pzEdge, &iEdge);
  if (ax_GetUvcTSur(pzUvc, &pzTSur) == 0) ax_getidx(pzTSur, &iTSur);
  char acText[96];
  std::snprintf(acText, sizeof acText, "     Update bnd. flag (Edge,TSur,Flg) = (%ld,%ld,%d)", static_cast<long>(iEdge),
                static_cast<long>(iTSur), static_cast<int>(iFlag));
  ax_ShowMessageString(0, 6, acText);
}

int st_SetBoundaryFlagToUVCrv(void* pElement, void* pData) {
  const FlagData* const pzData = static_cast<const FlagData*>(pData);
  return ax_SetBoundaryFlagToUVCrv2(pzData->adTol, pzData->dCoinc, pzData->iOption, static_cast<_AX_UVCRV*>(pElement));
}

/// A partial flag of a v side between the two u sides covers the whole side
/// (and the other way round).
int st_CleanPartBndFlagByNeighbor(void* pElement, void* /*pData*/) {
  constexpr const char* kName = "st_CleanPartBndFlagByNeighbor";
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pElement);
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Callee(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  if (iFlag < 11 || iFlag > 14) return 0;
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
    return st_Callee(kName, 12, "ax_GetUvcPrevInLoop", __LINE__);
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
    return st_Callee(kName, 13, "ax_GetUvcNextInLoop", __LINE__);
  int iPrev = 0, iNext = 0;
  if (ax_GetUvcBndFlag(pzPrev, &iPrev) != 0) return st_Callee(kName, 14, "ax_GetUvcBndFlag", __LINE__);
  if (ax_GetUvcBndFlag(pzNext, &iNext) != 0) return st_Callee(kName, 15, "ax_GetUvcBndFlag", __LINE__);
  // The opposite pair of sides: u-min/u-max (3, 4) for a v side, v-min/v-max
  // (1, 2) for a u side.
  const int iLow = iFlag <= 12 ? 3 : 1;
  const auto side = [](int f) { return f > 10 ? f - 10 : f; };
  const int p = side(iPrev), n = side(iNext);
  if (!st_IsSideFlag(iPrev) || !st_IsSideFlag(iNext)) return 0;
  if (!((p == iLow && n == iLow + 1) || (p == iLow + 1 && n == iLow))) return 0;
  if (ax_SetUvcBndFlag(pzUvc, iFlag - 10) != 0) return st_Callee(kName, 21, "ax_SetUvcBndFlag", __LINE__);
  return 0;
}

int st_SetBoundaryFlagToLoop(void* pElement, void* pData) {
  const FlagData* const pzData = static_cast<const FlagData*>(pData);
  return ax_SetBoundaryFlagToLoop2(pzData->adTol, pzData->dCoinc, pzData->iOption, static_cast<_AX_LOOP*>(pElement));
}
}  // namespace ax_SetBoundaryFlagToUVCrv_cpp

int ax_CheckBoundaryFullPart(const double* pdTol, _AX_UVCRV* pzUvc, int32_t* piFlag) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  constexpr const char* kName = "ax_CheckBoundaryFullPart";
  if (pdTol == nullptr || pzUvc == nullptr || piFlag == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Fail(kName, 11, "ax_GetUvcBndFlag", __LINE__);
  const int32_t iWhole = iFlag > kPartOffset ? iFlag - kPartOffset : iFlag;
  const int32_t iSide = st_SideOfFlag(iWhole);
  if (iSide == 0) return st_Fail(kName, 2, "Illegal boundary flag", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
    return st_Fail(kName, 12, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
    return st_Fail(kName, 13, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  NW_CURVE* pzRaw = nullptr;
  const int rcBnd = nfcEdgeCv(pzSurf, iSide, &pzRaw, nullptr);
  const NwCurvePtr pzBoundary(pzRaw);
  if (rcBnd != 0 || pzBoundary == nullptr) return st_Fail(kName, 14, "ac_GetNbfPolDbl", __LINE__);
  double adBs[3], adBe[3], adCs[3], adCe[3];
  if (st_Ends(pdTol, pzBoundary.get(), adBs, adBe) != 0 || st_Ends(pdTol, pzCurve, adCs, adCe) != 0)
    return st_Fail(kName, 15, "nwGtPtVc", __LINE__);
  const double d = pdTol[2];
  const bool bWhole = (st_Near(adCs, adBs, d) && st_Near(adCe, adBe, d)) ||
                      (st_Near(adCs, adBe, d) && st_Near(adCe, adBs, d));
  *piFlag = bWhole ? iWhole : iWhole + kPartOffset;
  return 0;
}

int ax_CalcBoundaryFlagBy2DCrv(const double* pdTol, double dDist, int32_t iSelect, int32_t iKeepOption,
                               const NW_CURVE* pzCurve2D, NF_SURFACE* pzSurf, int32_t* piFlag, double* pdStart,
                               double* pdEnd) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  constexpr const char* kName = "ax_CalcBoundaryFlagBy2DCrv";
  if (pdTol == nullptr || pzCurve2D == nullptr || pzSurf == nullptr || piFlag == nullptr)
    return st_Fail(kName, 1, "NULL pointer", __LINE__);
  double d = dDist;
  if (d <= 0.0 && ax_GetTolByIndex(2, &d) != 0) return st_Callee(kName, 2, "ax_GetTolByIndex", __LINE__);
  const NfTolRestore zRestore;
  if (nfSetTol(pdTol, pdTol[2]) != 0) return st_Callee(kName, 3, "nfSetTol", __LINE__);
  if (gm_SetNbfCloseFlag(pdTol, pzSurf) != 0) return st_Callee(kName, 14, "gm_SetNbfCloseFlag", __LINE__);
  if (iKeepOption == 0 && gm_SetNbfPoleFlag(pdTol, pzSurf) != 0)
    return st_Callee(kName, 15, "gm_SetNbfPoleFlag", __LINE__);
  int32_t nSample = 0;
  double* pdSample = nullptr;
  double* pdParam = nullptr;
  if (ax_GetSamplesOnUV(pdTol, pzCurve2D, pzSurf, &nSample, &pdSample, &pdParam, nullptr) != 0)
    return st_Callee(kName, 11, "st_GetSamplesOnUV", __LINE__);
  const int rc =
      ax_CheckPointsOnBoundary(pdTol, d, iSelect, iKeepOption, nSample, pdSample, pzSurf, piFlag, pdStart, pdEnd);
  ax_free(&pdSample);
  ax_free(&pdParam);
  if (rc != 0) return st_Callee(kName, 12, "ax_CheckPointsOnBoundary", __LINE__);
  return 0;
}

int ax_SetBoundaryFlagToUVCrv2(const double* pdTol, double dCoinc, int32_t iOption, _AX_UVCRV* pzUvc) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  constexpr const char* kName = "ax_SetBoundaryFlagToUVCrv2";
  int32_t bDegen = 0;
  if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) return st_Callee(kName, 11, "ax_CheckUvcDegen", __LINE__);
  if (bDegen == 1) return 0;
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Callee(kName, 20, "ax_GetUvcBndFlag", __LINE__);
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0 || pzSurf == nullptr)
    return st_Callee(kName, 21, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
  if (ac_PrepareNbfPolynomial(pzSurf) != 0) ax_ReportCalleeError(kName, 1, "ac_PrepareNbfPolynomial", kSrc, __LINE__);

  if (iFlag == 5 || iFlag == 6) {
    int32_t lU = -1, lV = -1;
    if (gm_CheckNbfOpnClsForDiv_opt(pdTol, pzSurf, iOption, &lU, &lV) != 0)
      return st_Callee(kName, 22, "gm_CheckNbfOpnClsForDiv_opt", __LINE__);
    if ((iFlag == 5 && st_IsClosed(lV)) || (iFlag == 6 && st_IsClosed(lU))) return 0;
    iFlag = -1;
    if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0) return st_Callee(kName, 23, "ax_SetUvcBndFlag", __LINE__);
  }
  if (iFlag == 0) return 0;
  if (iFlag != -1) {
    if (ax_GetSwitchValue(zuk::NO_PRT_BND_CHK_ORG, nullptr) == 1) {
      int32_t iChecked = 0;
      if (ax_CheckBoundaryFullPart(pdTol, pzUvc, &iChecked) != 0)
        return st_Callee(kName, 24, "ax_CheckBoundaryFullPart", __LINE__);
      if (ax_SetUvcBndFlag(pzUvc, iChecked) != 0) return st_Callee(kName, 25, "ax_SetUvcBndFlag", __LINE__);
    }
    return 0;
  }

  NW_CURVE* pzCurve3D = nullptr;
  if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve3D) != 0)
    return st_Callee(kName, 30, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  if (ac_PrepareNbfPolynomial(pzSurf) != 0) ax_ReportCalleeError(kName, 1, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
  int32_t iGeomStatus = 0;
  NW_CURVE* pzCurve2D = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzCurve2D) != 0)
    return st_Callee(kName, 32, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (pzCurve2D == nullptr) {
    int32_t lBnd = -1;
    if (pzCurve3D == nullptr ||
        mcCkBdTl2_opt(pdTol, pdTol[2], dCoinc, pzSurf, pzCurve3D, iOption, &lBnd) != 0) {
      // Retrying on a NURBS approximation of an analytic edge curve is not in
      // this kernel yet: the flag stays -1, as after a failed test.
      return 0;
    }
    if (st_IsSideFlag(lBnd)) {
      int32_t bSeam = 0, iSeam = -1;
      if (st_CheckIfSeamWithBndFlag(pzSurf, lBnd, &bSeam, &iSeam) != 0)
        return st_Callee(kName, 40, "st_CheckIfSeamWithBndFlag", __LINE__);
      if (bSeam != 0) lBnd = iSeam;
    }
    if (ax_SetUvcBndFlag(pzUvc, lBnd) != 0) return st_Callee(kName, 41, "ax_SetUvcBndFlag", __LINE__);
    DebugBndFlgUpdate(pzUvc, lBnd);
    return lBnd == 0 ? st_CheckSeamForZeroFlag(pdTol, dCoinc, iOption, pzSurf, pzUvc) : 0;
  }
  int32_t iNew = -1;
  if (ax_CalcBoundaryFlagBy2DCrv(pdTol, pdTol[2], 1, iOption, pzCurve2D, pzSurf, &iNew, nullptr, nullptr) != 0) {
    ax_ReportCalleeError(kName, 31, "ax_CalcBoundaryFlagBy2DCrv", kSrc, __LINE__);
    return 0;
  }
  // The 3D verification of a side flag from samples (the core's test whether
  // the edge curve lies on that side) is not in this kernel yet: the flag of
  // the samples stands.
  if (ax_SetUvcBndFlag(pzUvc, iNew) != 0) return st_Callee(kName, 34, "ax_SetUvcBndFlag", __LINE__);
  DebugBndFlgUpdate(pzUvc, iNew);
  if (iNew == -1) return 0;
  if (iNew == 0) return st_CheckSeamForZeroFlag(pdTol, dCoinc, iOption, pzSurf, pzUvc);
  if (st_IsSideFlag(iNew) && st_ValidateAndAdjust2DCurveOnBoundary(pdTol, pzUvc, iNew) != 0)
    return st_Callee(kName, 35, "st_ValidateAndAdjust2DCurveOnBoundary", __LINE__);
  return 0;
}

int ax_SetBoundaryFlagToUVCrv(const double* pdTol, _AX_UVCRV* pzUvc) {
  return ax_SetBoundaryFlagToUVCrv2(pdTol, -1.0, ax_GetModelFlagToKeepCurrentUv(ax_GetModel()), pzUvc);
}

int ax_SetBoundaryFlagToLoop2(const double* pdTol, double dCoinc, int32_t iOption, _AX_LOOP* pzLoop) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  constexpr const char* kName = "ax_SetBoundaryFlagToLoop2";
  FlagData zData{{pdTol[0], pdTol[1], pdTol[2]}, dCoinc, iOption};
  if (const int rc = ax_DoForAllWithData(pzLoop, kLoopUvcList, st_SetBoundaryFlagToUVCrv, kAxDoForAllStopAtError, &zData);
      rc != 0)
    return st_Callee(kName, rc, "ax_DoForAllWithData", __LINE__);
  if (const int rc =
          ax_DoForAllWithData(pzLoop, kLoopUvcList, st_CleanPartBndFlagByNeighbor, kAxDoForAllStopAtError, &zData);
      rc != 0)
    return st_Callee(kName, rc, "ax_DoForAll", __LINE__);
  return 0;
}

int ax_SetBoundaryFlagToLoop2(const double* pdTol, double dCoinc, _AX_LOOP* pzLoop) {
  return ax_SetBoundaryFlagToLoop2(pdTol, dCoinc, 0, pzLoop);
}

int ax_SetBoundaryFlagToLoop(const double* pdTol, _AX_LOOP* pzLoop) {
  return ax_SetBoundaryFlagToLoop2(pdTol, -1.0, 0, pzLoop);
}

int ax_SetBoundaryFlagToFace3(const double* pdTol, double dCoinc, int32_t iOption, _AX_FACE* pzFace) {
  using namespace ax_SetBoundaryFlagToUVCrv_cpp;
  FlagData zData{{pdTol[0], pdTol[1], pdTol[2]}, dCoinc, iOption};
  if (ax_DoForAllWithData(pzFace, kFaceLoopList, st_SetBoundaryFlagToLoop, kAxDoForAllStopAtError, &zData) != 0)
    return st_Callee("ax_SetBoundaryFlagToFace3", 1, "st_SetBoundaryFlagToLoop", __LINE__);
  return 0;
}

int ax_SetBoundaryFlagToFace2(const double* pdTol, double dCoinc, _AX_FACE* pzFace) {
  return ax_SetBoundaryFlagToFace3(pdTol, dCoinc, 0, pzFace);
}

int ax_SetBoundaryFlagToFace(const double* pdTol, _AX_FACE* pzFace) {
  return ax_SetBoundaryFlagToFace3(pdTol, -1.0, 0, pzFace);
}
