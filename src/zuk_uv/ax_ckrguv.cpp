// Whether the rough UV curves of a loop can be trusted for its UV box, or the
// loop needs precise UV curves before the box is used.
#include "zuk_uv/ax_ckrguv.h"

#include <algorithm>
#include <memory>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ckrguv_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_ckrguv";
// Share of the box width by which each tested side is moved inward: control
// points of a rough curve in this band are close enough to trust.
constexpr double kShrinkShare = 0.1;
// Fractions of a control-point span at which the 3D curve is probed.
constexpr double kProbe[3] = {0.25, 0.5, 0.75};

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// What one loop check needs of the model and the surface.
struct Setting {
  double adTol[3];
  double dTol1;   // model tolerance 1: the weight tolerance of 2D control points
  double dTol2;   // model tolerance 2
  NF_SURFACE* pzSurf;
  double adBox[4];     // u-min, v-min, u-max, v-max
  double adShrunk[4];  // the same, each tested side moved inward
  int32_t aiSide[4];   // tested sides, in the box order
};

int RelatedSurface(_AX_LOOP* pzLoop, NF_SURFACE** ppzSurf) {
  constexpr const char* kName = "st_GetRelatedSurface";
  _AX_FACE* pzFace = nullptr;
  int iStatus = ax_GetLoopFace(pzLoop, &pzFace);
  if (iStatus != 0 || pzFace == nullptr) return Fail(kName, iStatus != 0 ? iStatus : 1, "ax_GetLoopFace", __LINE__);
  iStatus = ax_GetFaceSurfGeometryPtr(pzFace, ppzSurf);
  if (iStatus != 0 || *ppzSurf == nullptr)
    return Fail(kName, iStatus != 0 ? iStatus : 1, "ax_GetFaceSurfGeometryPtr", __LINE__);
  return 0;
}

/// Greville abscissa of control point i of a curve of order k.
int Greville(const NW_CURVE* pzCurve, int32_t k, int32_t i, double* pdParam) {
  double dSum = 0.0;
  for (int32_t j = i + 1; j <= i + k - 1; ++j) {
    double dKnot = 0.0;
    const int iStatus = ac_GetNbcKnot(pzCurve, j, &dKnot);
    if (iStatus != 0) return Fail("st_GetMiddleParameter", iStatus, "ac_GetNbcKnot", __LINE__);
    dSum += dKnot;
  }
  *pdParam = k > 1 ? dSum / (k - 1) : dSum;
  return 0;
}

/// Three 3D-curve parameters between the Greville abscissae of control points
/// a and b, with the 2D points at the same fractions between the 2D control
/// points a and b.
int st_GetMiddleParameter(const Setting& z, const NW_CURVE* pzCurve3d, const NW_CURVE* pzCurve2d, int32_t a,
                          int32_t b, double adParam[3], double adUv[3][2]) {
  constexpr const char* kName = "st_GetMiddleParameter";
  int32_t k = 0;
  int iStatus = ac_GetNbcOrder(pzCurve3d, &k);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbcOrder", __LINE__);
  double dGa = 0.0, dGb = 0.0;
  if ((iStatus = Greville(pzCurve3d, k, a, &dGa)) != 0 || (iStatus = Greville(pzCurve3d, k, b, &dGb)) != 0)
    return iStatus;
  double adA[3] = {0.0, 0.0, 0.0}, adB[3] = {0.0, 0.0, 0.0};
  iStatus = ac_GetNbcCptOrd(z.dTol1, pzCurve2d, a, adA);
  if (iStatus == 0) iStatus = ac_GetNbcCptOrd(z.dTol1, pzCurve2d, b, adB);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbcCptOrd", __LINE__);
  for (int p = 0; p < 3; ++p) {
    adParam[p] = dGa + (dGb - dGa) * kProbe[p];
    for (int c = 0; c < 2; ++c) adUv[p][c] = adA[c] + (adB[c] - adA[c]) * kProbe[p];
  }
  return 0;
}

/// *pbOutside when the 3D curve's point at dParam projects onto the surface,
/// from the start point adUv0, outside the unshrunk box.
int st_CheckPointLocation(const Setting& z, const NW_CURVE* pzCurve3d, double dParam, const double adUv0[2],
                          bool* pbOutside) {
  constexpr const char* kName = "st_CheckPointLocation";
  const NfTolRestore zRestore;
  if (ac_PrepareNbfPolynomial(z.pzSurf) != 0)
    ax_ReportCalleeError(kName, 0, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
  double adPnt[3] = {0.0, 0.0, 0.0};
  int iStatus = ax_gtptvc(z.adTol, 0, dParam, pzCurve3d, adPnt, nullptr, nullptr);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_gtptvc", __LINE__);
  const double adPair[2] = {z.adTol[0], z.adTol[1]};
  iStatus = nfSetTol(adPair, std::max(z.adTol[0], z.dTol2));
  if (iStatus != 0) return Fail(kName, iStatus, "nfSetTol", __LINE__);
  double dU = 0.0, dV = 0.0, dDist = 0.0;
  int32_t iFlag = 0;
  iStatus = gm_SfPrp1(z.pzSurf, adPnt, adUv0[0], adUv0[1], nullptr, &dU, &dV, &dDist, &iFlag);
  if (iStatus != 0) return Fail(kName, iStatus, "gm_SfPrp1", __LINE__);
  *pbOutside = dU < z.adBox[0] || dU > z.adBox[2] || dV < z.adBox[1] || dV > z.adBox[3];
  return 0;
}

bool BeyondShrunkBox(const Setting& z, const double adUv[2]) {
  return (z.aiSide[0] != 0 && adUv[0] < z.adShrunk[0]) || (z.aiSide[1] != 0 && adUv[1] < z.adShrunk[1]) ||
         (z.aiSide[2] != 0 && adUv[0] > z.adShrunk[2]) || (z.aiSide[3] != 0 && adUv[1] > z.adShrunk[3]);
}

/// Probes the span between control points a and b; *pbOutside at the first
/// probe that lies outside the box.
int ProbeSpan(const Setting& z, const NW_CURVE* pzCurve3d, const NW_CURVE* pzCurve2d, int32_t a, int32_t b,
              bool* pbOutside) {
  double adParam[3];
  double adUv[3][2];
  int iStatus = st_GetMiddleParameter(z, pzCurve3d, pzCurve2d, a, b, adParam, adUv);
  if (iStatus != 0) return Fail("st_CheckUVCrv", iStatus, "st_GetMiddleParameter", __LINE__);
  for (int p = 0; p < 3 && !*pbOutside; ++p) {
    iStatus = st_CheckPointLocation(z, pzCurve3d, adParam[p], adUv[p], pbOutside);
    if (iStatus != 0) return Fail("st_CheckUVCrv", iStatus, "st_CheckPointLocation", __LINE__);
  }
  return 0;
}

/// One UV curve: *pbNeed when it is rough and runs outside the box in 3D.
int st_CheckUVCrv(const Setting& z, _AX_UVCRV* pzUvc, bool* pbNeed) {
  constexpr const char* kName = "st_CheckUVCrv";
  *pbNeed = false;
  int iFlag = 0;
  int iStatus = ax_GetUvcBndFlag(pzUvc, &iFlag);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcBndFlag", __LINE__);
  if (iFlag != 0 && iFlag != -1) return 0;
  int32_t iGeomStatus = 0;
  NW_CURVE* pzShared2d = nullptr;
  iStatus = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzShared2d);
  if (iStatus == 4 || (iStatus == 0 && pzShared2d == nullptr && iGeomStatus != 1))
    return Fail(kName, 1, "UV curve is not calculated", __LINE__);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (iGeomStatus == 1) return 0;
  if (iGeomStatus != 2) return Fail(kName, 2, "Internal error", __LINE__);
  // The probes build caches on the 2D curve; the model's curve stays as it is.
  NW_CURVE* pzRaw = nullptr;
  iStatus = nwCpyNbs(pzShared2d, &pzRaw);
  const NwCurvePtr pzCurve2d(pzRaw);
  if (iStatus != 0) return Fail(kName, iStatus, "nwCpyNbs", __LINE__);
  NW_CURVE* pzCurve3d = nullptr;
  iStatus = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve3d);
  if (iStatus != 0 || pzCurve3d == nullptr)
    return Fail(kName, iStatus != 0 ? iStatus : 1, "ax_GetUvc3DCurveGeometryPtr", __LINE__);
  int32_t n2d = 0, n3d = 0;
  iStatus = ac_GetNbcNumCpt(pzCurve2d.get(), &n2d);
  if (iStatus == 0) iStatus = ac_GetNbcNumCpt(pzCurve3d, &n3d);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbcNumCpt", __LINE__);
  if (n2d != n3d) return Fail(kName, 6, "Internal error", __LINE__);
  bool bPrevOutside = false;
  for (int32_t i = 0; i < n2d; ++i) {
    double adUv[3] = {0.0, 0.0, 0.0};
    iStatus = ac_GetNbcCptOrd(z.dTol1, pzCurve2d.get(), i, adUv);
    if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbcCptOrd", __LINE__);
    const bool bOutside = BeyondShrunkBox(z, adUv);
    if (bOutside) {
      if (i > 0 && !bPrevOutside) {
        if ((iStatus = ProbeSpan(z, pzCurve3d, pzCurve2d.get(), i - 1, i, pbNeed)) != 0) return iStatus;
        if (*pbNeed) return 0;
      }
      if (i + 1 < n2d) {
        if ((iStatus = ProbeSpan(z, pzCurve3d, pzCurve2d.get(), i, i + 1, pbNeed)) != 0) return iStatus;
        if (*pbNeed) return 0;
      }
    }
    bPrevOutside = bOutside;
  }
  return 0;
}
}  // namespace ax_ckrguv_cpp

int ax_ckrguv([[maybe_unused]] double dCoinc, _AX_LOOP* pzLoop, const double adBox[4], int32_t* piNeedPrecise) {
  using namespace ax_ckrguv_cpp;
  constexpr const char* kName = "ax_ckrguv";
  try {
    if (piNeedPrecise != nullptr) *piNeedPrecise = 0;
    Setting z{};
    int iStatus = ax_GetModelCalcTolerances(ax_GetModel(), z.adTol);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetModelCalcTolerances", __LINE__);
    if (pzLoop == nullptr || adBox == nullptr || piNeedPrecise == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    iStatus = RelatedSurface(pzLoop, &z.pzSurf);
    if (iStatus != 0) return Fail(kName, iStatus, "st_GetRelatedSurface", __LINE__);
    if ((iStatus = ax_GetTolByIndex(1, &z.dTol1)) != 0 || (iStatus = ax_GetTolByIndex(2, &z.dTol2)) != 0)
      return Fail(kName, iStatus, "ax_GetTolByIndex", __LINE__);
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};  // u-min, v-min, u-max, v-max
    for (int32_t d = 0; d < 2; ++d) {
      iStatus = ac_GetNbfStartParam(z.pzSurf, d, &adRange[d]);
      if (iStatus == 0) iStatus = ac_GetNbfEndParam(z.pzSurf, d, &adRange[d + 2]);
      if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfStartParam", __LINE__);
    }
    std::copy(adBox, adBox + 4, z.adBox);
    for (int k = 0; k < 4; ++k) {
      const double dInside = k < 2 ? adBox[k] - adRange[k] : adRange[k] - adBox[k];
      z.aiSide[k] = dInside >= z.dTol1 ? 1 : 0;
    }
    if (std::none_of(z.aiSide, z.aiSide + 4, [](int32_t s) { return s != 0; })) return 0;
    const double adWidth[2] = {adBox[2] - adBox[0], adBox[3] - adBox[1]};
    for (int k = 0; k < 4; ++k) z.adShrunk[k] = adBox[k] + (k < 2 ? 1 : -1) * kShrinkShare * adWidth[k % 2];
    _AX_UVCRV* pzFirst = nullptr;
    iStatus = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetLoopFirstUvc", __LINE__);
    for (_AX_UVCRV* pzUvc = pzFirst; pzUvc != nullptr;) {
      bool bNeed = false;
      iStatus = st_CheckUVCrv(z, pzUvc, &bNeed);
      if (iStatus != 0) return Fail(kName, iStatus, "st_CheckUVCrv", __LINE__);
      if (bNeed) {
        *piNeedPrecise = 1;
        return 0;
      }
      _AX_UVCRV* pzNext = nullptr;
      iStatus = ax_GetUvcNextInLoop(pzUvc, &pzNext);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcNextInLoop", __LINE__);
      pzUvc = pzNext == pzFirst ? nullptr : pzNext;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_ckrguv_cpp::kSrc)
}
