// Trimming a face's base surface down to the parameter box of its loops, with
// the corrections of the cut parameters near knot lines and sphere poles.
#include "zuk_uv/ax_trmsrf.h"

#include <cmath>
#include <memory>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_apx/ax_ReplaceSurfaceGeometry2.h"
#include "zuk_element/ax_TrimSurfaceByParameter.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_AvoidNonRationalRevolution.h"
#include "zuk_geometry/gm_CalcDistBetweenTwoNbc3.h"
#include "zuk_geometry/gm_CalcMaxDistFromPointToNbc.h"
#include "zuk_geometry/gm_CheckNbfPole.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"

namespace ax_trmsrf_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_trmsrf";
constexpr int kLoopUvcList = 3;
constexpr int32_t kUntrimmed = 0;
constexpr int32_t kTrimmed = 1;
constexpr int32_t kTrimmedAndFlagged = 2;
// Faces made this way keep their surface as it is.
constexpr int32_t kUntrimmableCreateStatus = 3;
// Level of AVOID_CPT_CONCENTRATED that asks for the pole correction.
constexpr int kCfioLevel = 3;
constexpr int32_t kMarginMode = 2;
constexpr int32_t kSphereType = 4;
// The halving towards the surface end gives up after this many moves: the
// strip then stays, which is better than cutting off nearly nothing.
constexpr int kMaxHalvings = 5;
// A cut whose iso-curve keeps this multiple of the distance tolerance from
// the pole leaves a sliver not worth a patch of its own.
constexpr double kPoleFactor = 1.5;

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}
/// A warning: the callee's failure is reported and the caller goes on.
void st_Warn(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
}

bool st_IsUBoundary(int32_t iBoundary) { return iBoundary == 1 || iBoundary == 2; }
bool st_IsLowerBoundary(int32_t iBoundary) { return iBoundary == 1 || iBoundary == 3; }

/// Iso-curve of constant u at t for the u boundaries, of constant v for the v ones.
int st_IsoCurve(const NF_SURFACE* pzSurf, int32_t iBoundary, double t, NwCurvePtr* ppzOut) {
  NW_CURVE* pzRaw = nullptr;
  const int rc = st_IsUBoundary(iBoundary) ? nfVisoCv(pzSurf, t, &pzRaw) : nfUisoCv(pzSurf, t, &pzRaw);
  ppzOut->reset(pzRaw);
  return rc;
}

/// The strip between the two iso-curves is narrow only where all of it is:
/// the largest distance of the first curve from the second.
int st_CurveDistance(const double* pdTol, double dNarrowTol, NW_CURVE* pzA, NW_CURVE* pzB, double* pdDist) {
  return gm_CalcDistBetweenTwoNbc3(pdTol, dNarrowTol, 0, pzA, pzB, 1, pdDist, nullptr, nullptr, nullptr);
}

/// The correction of the four boundaries against narrow knot strips; a
/// boundary that cannot be corrected keeps its cut.
void st_ModifyForNarrowPatch(const double* pdTol, double dNarrowTol, const NF_SURFACE* pzSurf, double adBox[4]) {
  constexpr const char* kName = "st_ModifyTrimParameter";
  const double adOrg[4] = {adBox[0], adBox[1], adBox[2], adBox[3]};
  for (int32_t iBoundary = 1; iBoundary <= 4; ++iBoundary) {
    double dNew = adOrg[iBoundary - 1];
    const int rc = st_ModifyTrimParameter4OneBoundary(pdTol, dNarrowTol, pzSurf, iBoundary, adOrg[iBoundary - 1], &dNew);
    if (rc != 0) {
      st_Warn(kName, rc, "st_ModifyTrimParameter4OneBoundary", __LINE__);
      continue;
    }
    adBox[iBoundary - 1] = dNew;
  }
}

/// Both corrections of the cut parameters as the switches ask; never fails.
void st_ModifyTrimParameter(const double* pdTol, _AX_FACE* pzFace, double adBox[4]) {
  constexpr const char* kName = "st_ModifyTrimParameter";
  NF_SURFACE* pzSurf = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr) {
    st_Warn(kName, 1, "ax_GetFaceSurfGeometryPtr", __LINE__);
    return;
  }
  const _AX_MODEL* const pzModel = ax_GetModel();
  const double dNarrowTol = ax_GetTolNarrowPatchCreation(pzModel);
  if (ax_GetSwitchValue(zuk::AVOID_NARROW_PATCH_CREATION, nullptr) != 0 && dNarrowTol > pdTol[2])
    st_ModifyForNarrowPatch(pdTol, dNarrowTol, pzSurf, adBox);
  if (ax_GetSwitchValue(zuk::AVOID_CPT_CONCENTRATED, nullptr) == kCfioLevel) {
    if (const int rc = st_ModifyTrimParameterForCfio(pdTol, pzSurf, adBox); rc != 0)
      st_Warn(kName, rc, "st_ModifyTrimParameterForCfio", __LINE__);
  }
}

/// An exact rational form replaces a non-rational approximation of a
/// revolution; when the check itself fails the surface stays as it is.
void st_AvoidNonRationalRevolution(const double* pdTol, _AX_SURFACE* pzSurface, NF_SURFACE* pzGeom) {
  constexpr const char* kName = "ax_trmsrf3";
  NF_SURFACE* pzRaw = nullptr;
  const int rc = gm_AvoidNonRationalRevolution(pdTol, pzGeom, &pzRaw);
  const NfSurfacePtr pzExact(pzRaw);
  if (rc != 0) {
    erClear();
    return;
  }
  if (pzExact == nullptr) return;
  if (const int rcR = ax_ReplaceSurfaceGeometry2(pzSurface, pzExact.get(), 1); rcR != 0)
    st_Warn(kName, rcR, "ax_ReplaceSurfaceGeometry2", __LINE__);
}

int st_ClearUvcNonBndFlagStep(void* pUvc, void* /*pUserData*/) { return st_ClearUvcNonBndFlag(pUvc); }
}  // namespace ax_trmsrf_cpp

int st_ClearUvcNonBndFlag(void* pUvc) {
  using namespace ax_trmsrf_cpp;
  constexpr const char* kName = "st_ClearUvcNonBndFlag";
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  int iFlag = 0;
  if (const int rc = ax_GetUvcBndFlag(pzUvc, &iFlag); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetUvcBndFlag", kSrc, __LINE__);
    return 11;
  }
  if (iFlag != 0) return 0;
  if (const int rc = ax_SetUvcBndFlag(pzUvc, -1); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_SetUvcBndFlag", kSrc, __LINE__);
    return 12;
  }
  return 0;
}

int st_ModifyTrimParameter4OneBoundary(const double* pdTol, double dNarrowTol, const NF_SURFACE* pzSurf,
                                       int32_t iBoundary, double dParam, double* pdNewParam) {
  using namespace ax_trmsrf_cpp;
  constexpr const char* kName = "st_ModifyTrimParameter4OneBoundary";
  const int32_t iDir = st_IsUBoundary(iBoundary) ? 0 : 1;
  int32_t nKnot = 0;
  double* pdRaw = nullptr;
  if (const int rc = gm_GetNbfKnots(pdTol[1], pzSurf, iDir, &nKnot, &pdRaw); rc != 0) {
    ax_free(&pdRaw);
    return st_Fail(kName, 1, "gm_GetNbfKnots", __LINE__);
  }
  const std::unique_ptr<double, void (*)(double*)> pdKnots(pdRaw, [](double* p) { ax_free(&p); });
  const double* const k = pdKnots.get();
  const double t = dParam;
  if (nKnot < 1 || t >= k[nKnot - 1]) {
    *pdNewParam = t;
    return 0;
  }
  // Span [k[lo], k[lo + 1]) holding t.
  int32_t lo = 0;
  int32_t hi = nKnot - 1;
  while (hi - lo > 1) {
    const int32_t mid = (lo + hi) / 2;
    if (t < k[mid]) hi = mid; else lo = mid;
  }
  if (t < k[lo] || lo + 1 >= nKnot) return st_Fail(kName, 2, "Internal error of binary search", __LINE__);
  const double dTol1 = pdTol[1];
  if (std::fabs(t - k[lo]) <= dTol1 || std::fabs(k[lo + 1] - t) <= dTol1) {
    *pdNewParam = t;
    return 0;
  }
  const bool bLower = st_IsLowerBoundary(iBoundary);
  const double dInner = bLower ? k[lo + 1] : k[lo];
  const int32_t iOuter = bLower ? lo : lo + 1;
  NwCurvePtr pzInner;
  if (st_IsoCurve(pzSurf, iBoundary, dInner, &pzInner) != 0)
    return st_Fail(kName, iDir == 0 ? 11 : 12, iDir == 0 ? "nfVisoCv" : "nfUisoCv", __LINE__);
  NwCurvePtr pzCut;
  if (st_IsoCurve(pzSurf, iBoundary, t, &pzCut) != 0) return st_Fail(kName, 13, "iso-curve at the cut", __LINE__);
  double d = 0.0;
  if (st_CurveDistance(pdTol, dNarrowTol, pzInner.get(), pzCut.get(), &d) != 0)
    return st_Fail(kName, 21, "gm_CalcDistBetweenTwoNbc3", __LINE__);
  if (d > dNarrowTol || d < pdTol[2]) {
    *pdNewParam = t;
    return 0;
  }
  if (iOuter != 0 && iOuter != nKnot - 1) {
    *pdNewParam = k[iOuter];
    return 0;
  }
  double dTry = t;
  for (int i = 0; i < kMaxHalvings; ++i) {
    dTry = 0.5 * (dTry + k[iOuter]);
    NwCurvePtr pzTry;
    if (st_IsoCurve(pzSurf, iBoundary, dTry, &pzTry) != 0) return st_Fail(kName, 31, "iso-curve", __LINE__);
    double dTryDist = 0.0;
    if (st_CurveDistance(pdTol, dNarrowTol, pzInner.get(), pzTry.get(), &dTryDist) != 0)
      return st_Fail(kName, 32, "gm_CalcDistBetweenTwoNbc3", __LINE__);
    if (dTryDist > dNarrowTol) {
      *pdNewParam = dTry;
      return 0;
    }
  }
  return -2;
}

int st_GetNbfDegenPnt(const double* pdTol, NF_SURFACE* pzSurf, int32_t aiPole[4], double aadPnt[4][3]) {
  using namespace ax_trmsrf_cpp;
  constexpr const char* kName = "st_GetNbfDegenPnt";
  int32_t iPoleU = 0;
  int32_t iPoleV = 0;
  if (const int rc = gm_CheckNbfPole(pdTol, pzSurf, &iPoleU, &iPoleV); rc != 0)
    return st_Fail(kName, 11, "gm_CheckNbfPole", __LINE__);
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1) != 0)
    return st_Fail(kName, 12, "gm_GetSurfParamRange", __LINE__);
  const auto AtStart = [](int32_t c) { return c == 1 || c == 3 ? 1 : 0; };
  const auto AtEnd = [](int32_t c) { return c == 2 || c == 3 ? 1 : 0; };
  aiPole[0] = AtStart(iPoleU);
  aiPole[1] = AtEnd(iPoleU);
  aiPole[2] = AtStart(iPoleV);
  aiPole[3] = AtEnd(iPoleV);
  // A pole boundary is one point: any parameter along it gives it.
  const double aadUv[4][2] = {{dU0, dV0}, {dU1, dV0}, {dU0, dV0}, {dU0, dV1}};
  for (int i = 0; i < 4; ++i) {
    aadPnt[i][0] = aadPnt[i][1] = aadPnt[i][2] = 0.0;
    if (aiPole[i] == 0) continue;
    if (ax_sfvect(pdTol, 0, aadUv[i][0], aadUv[i][1], pzSurf, aadPnt[i], nullptr, nullptr) != 0)
      return st_Fail(kName, 13, "ax_sfvect", __LINE__);
  }
  return 0;
}

int st_ModifyTrimParameterForCfio(const double* pdTol, NF_SURFACE* pzSurf, double adBox[4]) {
  using namespace ax_trmsrf_cpp;
  constexpr const char* kName = "st_ModifyTrimParameterForCfio";
  try {
    double dDistTol = 0.0;
    if (ax_GetTolByIndex(0, &dDistTol) != 0) return st_Fail(kName, 5, "ax_GetTolByIndex", __LINE__);
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    if (gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
      return st_Fail(kName, 6, "gm_GetSurfParamRange", __LINE__);
    int32_t iType = 0;
    if (ac_GetNbfType(pzSurf, &iType) != 0) return st_Fail(kName, 11, "ac_GetNbfType", __LINE__);
    if (iType != kSphereType) return 0;
    const double adPoleTol[3] = {pdTol[0], pdTol[1], dDistTol};
    int32_t aiPole[4] = {0, 0, 0, 0};
    double aadPnt[4][3];
    if (st_GetNbfDegenPnt(adPoleTol, pzSurf, aiPole, aadPnt) != 0)
      return st_Fail(kName, 22, "st_GetNbfDegenPnt", __LINE__);
    for (int32_t i = 0; i < 4; ++i) {
      if (aiPole[i] == 0) continue;
      NwCurvePtr pzIso;
      if (const int rc = st_IsoCurve(pzSurf, i + 1, adBox[i], &pzIso); rc != 0) {
        st_Warn(kName, rc, i < 2 ? "nfVisoCv" : "nfUisoCv", __LINE__);
        continue;
      }
      double dMax = 0.0;
      if (const int rc = gm_CalcMaxDistFromPointToNbc(pdTol, pzIso.get(), aadPnt[i], &dMax, nullptr, nullptr);
          rc != 0) {
        st_Warn(kName, rc, "gm_CalcMaxDistFromPointToNbc", __LINE__);
        continue;
      }
      if (dMax < kPoleFactor * dDistTol) adBox[i] = adRange[i];
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_trmsrf3(double dValue, _AX_FACE* pzFace, int32_t iMode) {
  using namespace ax_trmsrf_cpp;
  constexpr const char* kName = "ax_trmsrf3";
  try {
    const _AX_MODEL* const pzModel = ax_GetModel();
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int rc = ax_GetModelCalcTolerances(pzModel, adTol); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelCalcTolerances", __LINE__);
    int32_t iTrim = kUntrimmed;
    if (const int rc = ax_GetFaceTrimStatus(pzFace, &iTrim); rc != 0)
      return st_Fail(kName, rc, "ax_GetFaceTrimStatus", __LINE__);
    if (iTrim == kTrimmedAndFlagged || (iTrim == kTrimmed && iMode != 0)) return 0;
    int32_t iCreate = 0;
    if (const int rc = ax_GetFaceCreateStatus(pzFace, &iCreate); rc != 0)
      return st_Fail(kName, rc, "ax_GetFaceCreateStatus", __LINE__);
    if (iCreate == kUntrimmableCreateStatus) return 0;

    _AX_TSUR* pzTSur = nullptr;
    if (const int rc = ax_GetFaceTSur(pzFace, &pzTSur); rc != 0 || pzTSur == nullptr)
      return st_Fail(kName, rc != 0 ? rc : 1, "ax_GetFaceTSur", __LINE__);
    _AX_SURFACE* pzSurface = nullptr;
    if (const int rc = ax_GetTSurSurface(pzTSur, &pzSurface); rc != 0 || pzSurface == nullptr)
      return st_Fail(kName, rc != 0 ? rc : 1, "ax_GetTSurSurface", __LINE__);
    NF_SURFACE* pzGeom = nullptr;
    if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzGeom); rc != 0 || pzGeom == nullptr)
      return st_Fail(kName, rc != 0 ? rc : 1, "ax_GetSurfGeometryPtr", __LINE__);
    st_AvoidNonRationalRevolution(adTol, pzSurface, pzGeom);

    const int32_t iBoxMode = (iMode != 0 && ax_GetFlagToSpecifyMarginInTrimSurf(pzModel) != 0) ? kMarginMode : iMode;
    double adBox[4] = {0.0, 0.0, 0.0, 0.0};
    if (const int rc = ax_CalculateUVMinMaxOfFace3(adTol, dValue, pzFace, iBoxMode, &adBox[0], &adBox[1], &adBox[2],
                                                   &adBox[3]);
        rc != 0)
      return st_Fail(kName, rc, "ax_CalculateUVMinMaxOfFace3", __LINE__);
    if (ax_GetSwitchValue(zuk::AVOID_NARROW_PATCH_CREATION, nullptr) != 0 ||
        ax_GetSwitchValue(zuk::AVOID_CPT_CONCENTRATED, nullptr) == kCfioLevel)
      st_ModifyTrimParameter(adTol, pzFace, adBox);
    if (const int rc = ax_TrimSurfaceByParameter(adTol, pzFace, adBox[0], adBox[1], adBox[2], adBox[3]); rc != 0)
      return st_Fail(kName, rc, "ax_TrimSurfaceByParameter", __LINE__);
    if (iMode != 0) return 0;

    _AX_LOOP* pzLoop = nullptr;
    if (const int rc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop); rc != 0)
      return st_Fail(kName, rc, "ax_GetFaceFirstOuterLoop", __LINE__);
    if (const int rc = ax_DoForAllWithData(pzLoop, kLoopUvcList, st_ClearUvcNonBndFlagStep, 1, nullptr); rc != 0)
      return st_Fail(kName, rc, "ax_DoForAll", __LINE__);
    if (const int rc = ax_SetFaceTrimStatus(pzFace, kTrimmedAndFlagged); rc != 0)
      return st_Fail(kName, rc, "ax_SetFaceTrimStatus", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_trmsrf2(_AX_FACE* pzFace, int32_t iMode) { return ax_trmsrf3(-1.0, pzFace, iMode); }

int ax_trmsrf(_AX_FACE* pzFace) { return ax_trmsrf3(-1.0, pzFace, 1); }
