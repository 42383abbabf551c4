// UV boxes of loops and faces: the rectangle of the surface's parameter space
// that holds the parameter curves of a loop, the start of surface trimming.
#include "zuk_uv/ax_CalculateUVMinMaxOfFace.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_ExtremeBox.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/ts_OverRange.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/gm_SamplePointsOnCurve.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_ckrguv.h"

namespace ax_CalculateUVMinMaxOfFace_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CalculateUVMinMaxOfFace";
// An empty union: any real box widens it.
constexpr double kHuge = 1e10;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The 2D curve of a UV curve, null (status 0) when it has no UV geometry.
int UvcCurve(const char* acName, _AX_UVCRV* pzUvc, NW_CURVE** ppzCurve) {
  *ppzCurve = nullptr;
  _AX_UVGEOM* pzUvg = nullptr;
  int iStatus = ax_GetUvcGeom(pzUvc, &pzUvg);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetUvcGeom", __LINE__);
  if (pzUvg == nullptr) return 0;
  iStatus = ax_GetUvgGeometryPtr(pzUvg, ppzCurve);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_GetUvgGeometryPtr", __LINE__);
  return 0;
}

// Extension of a side when no 3D measure is available: a share of the box width.
constexpr double kFallbackShare = 0.03;
// Start of the largest parameter extension over the probes of one side.
constexpr double kNoExtension = -1e16;
// 3D margin of the loop boxes that make up a face box, in model length.
constexpr double kFaceLoopMargin = 0.5;

/// A box record: u-min, v-min, u-max, v-max.
struct UvBox {
  double a[4];
};

/// The surface's parameter range as a box record.
int SurfaceRange(const char* acName, NF_SURFACE* pzSurf, UvBox* pzRange) {
  for (int32_t d = 0; d < 2; ++d) {
    int iStatus = ac_GetNbfStartParam(pzSurf, d, &pzRange->a[d]);
    if (iStatus != 0) return Fail(acName, iStatus, "ac_GetNbfStartParam", __LINE__);
    iStatus = ac_GetNbfEndParam(pzSurf, d, &pzRange->a[d + 2]);
    if (iStatus != 0) return Fail(acName, iStatus, "ac_GetNbfEndParam", __LINE__);
  }
  return 0;
}

void Clamp(const UvBox& zRange, UvBox* pzBox) {
  pzBox->a[0] = std::max(pzBox->a[0], zRange.a[0]);
  pzBox->a[1] = std::max(pzBox->a[1], zRange.a[1]);
  pzBox->a[2] = std::min(pzBox->a[2], zRange.a[2]);
  pzBox->a[3] = std::min(pzBox->a[3], zRange.a[3]);
}

/// 3D distance between the surface points at (u0, v0) and (u1, v1).
int SurfaceDistance(const char* acName, const double* pdTol, NF_SURFACE* pzSurf, double u0, double v0,
                    double u1, double v1, double* pdDist) {
  double adP0[3] = {0.0, 0.0, 0.0};
  double adP1[3] = {0.0, 0.0, 0.0};
  int iStatus = ax_sfvect(pdTol, 0, u0, v0, pzSurf, adP0, nullptr, nullptr);
  if (iStatus == 0) iStatus = ax_sfvect(pdTol, 0, u1, v1, pzSurf, adP1, nullptr, nullptr);
  if (iStatus != 0) return Fail(acName, iStatus, "ax_sfvect", __LINE__);
  *pdDist = std::hypot(adP0[0] - adP1[0], adP0[1] - adP1[1], adP0[2] - adP1[2]);
  return 0;
}

/// Parameter distance in direction iDir that covers the 3D distance dDist,
/// walked along the knot lines from the knot span of (dU, dV) towards the
/// range end of iSign. The chord through the midpoint measures each stretch
/// from the first knot to the current one; the parameter is interpolated
/// linearly once that stretch is longer than dDist, else the walk ends at the
/// range end.
int st_ApxParmFromDist(const double* pdTol, NF_SURFACE* pzSurf, double dU, double dV, int32_t iDir,
                       int32_t iSign, double dDist, double* pdParam) {
  constexpr const char* kName = "st_ApxParmFromDist";
  if (iDir != 0 && iDir != 1) return Fail(kName, 2, "Illegal value in iIdUv", __LINE__);
  int32_t aiIdx[2] = {0, 0};
  int iStatus = nfGetIs(pdTol, 0, dU, dV, &aiIdx[0], &aiIdx[1], pzSurf);
  if (iStatus != 0) return Fail(kName, iStatus, "zk_GetIs", __LINE__);
  const int32_t iStep = iSign > 0 ? 1 : -1;
  int32_t iLast = 0;
  if (iSign > 0) {
    iStatus = ac_GetNbfNumCpt(pzSurf, iDir, &iLast);
    if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfNumCpt", __LINE__);
  } else {
    ++aiIdx[iDir];
  }
  auto KnotPair = [&](double adK[2]) {
    for (int32_t d = 0; d < 2; ++d) {
      const int iRc = ac_GetNbfKnot(pzSurf, d, aiIdx[d], &adK[d]);
      if (iRc != 0) return Fail(kName, iRc, "ac_GetNbfKnot", __LINE__);
    }
    return 0;
  };
  double adK0[2] = {0.0, 0.0};
  if ((iStatus = KnotPair(adK0)) != 0) return iStatus;
  const double adProbe[2] = {dU, dV};
  for (;;) {
    aiIdx[iDir] += iStep;
    double adK1[2] = {0.0, 0.0};
    if ((iStatus = KnotPair(adK1)) != 0) return iStatus;
    double dFirst = 0.0, dSecond = 0.0;
    const double dMidU = 0.5 * (adK0[0] + adK1[0]), dMidV = 0.5 * (adK0[1] + adK1[1]);
    if ((iStatus = SurfaceDistance(kName, pdTol, pzSurf, adK0[0], adK0[1], dMidU, dMidV, &dFirst)) != 0 ||
        (iStatus = SurfaceDistance(kName, pdTol, pzSurf, dMidU, dMidV, adK1[0], adK1[1], &dSecond)) != 0)
      return iStatus;
    const double dLength = dFirst + dSecond;
    if (dLength > dDist) {
      *pdParam = std::fabs(adK1[iDir] - adK0[iDir]) * dDist / dLength;
      return 0;
    }
    if (aiIdx[iDir] == iLast) {
      *pdParam = std::fabs(adK1[iDir] - adProbe[iDir]);
      return 0;
    }
  }
}

/// Parameter extension in direction iDir for the 3D distance dDist at the
/// side value dSide: the largest over three probes along the side's
/// iso-line. Status -1 (no extension computed) on a surface with a pole, or
/// closed in iDir, where a distance along the knot lines says nothing.
int st_GetExtendRatio(const double* pdTol, NF_SURFACE* pzSurf, const UvBox& zRange, int32_t iDir, int32_t iSign,
                      double dDist, double dSide, double* pdExt) {
  constexpr const char* kName = "st_GetExtendRatio";
  if (iSign == 0) return Fail(kName, 1, "Invalid value in iDir", __LINE__);
  if (iDir != 0 && iDir != 1) return Fail(kName, 1, "Illegal uv id", __LINE__);
  for (int32_t d = 0; d < 2; ++d) {
    int32_t iPole = 0;
    const int iStatus = ac_GetNbfPoleFlag(pzSurf, d, &iPole);
    if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfPoleFlag", __LINE__);
    if (iPole != 0) return -1;
  }
  int32_t iClosed = 0;
  const int iStatus = ac_GetNbfOpnCls(pzSurf, iDir, &iClosed);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfOpnCls", __LINE__);
  if (iClosed != 0) return -1;
  const int32_t iOther = 1 - iDir;
  const double adAcross[3] = {zRange.a[iOther], 0.5 * (zRange.a[iOther] + zRange.a[iOther + 2]),
                              zRange.a[iOther + 2]};
  double dExt = kNoExtension;
  for (double dAcross : adAcross) {
    const double dU = iDir == 0 ? dSide : dAcross;
    const double dV = iDir == 0 ? dAcross : dSide;
    double dProbe = 0.0;
    const int iRc = st_ApxParmFromDist(pdTol, pzSurf, dU, dV, iDir, iSign, dDist, &dProbe);
    if (iRc != 0) return Fail(kName, iRc, "st_ApxParmFromDist", __LINE__);
    dExt = std::max(dExt, dProbe);
  }
  *pdExt = dExt;
  return 0;
}

/// Moves *pdSide outward by the model's trim-surface margin: a 3D width
/// (kind 1) or a share of the box width dWidth (kind 2).
int st_ExtendBoxBySpecifiedMargin(const double* pdTol, NF_SURFACE* pzSurf, const UvBox& zRange, int32_t iDir,
                                  int32_t iSign, double dFallback, double dWidth, double* pdSide) {
  constexpr const char* kName = "st_ExtendBoxBySpecifiedMargin";
  if (pdTol == nullptr || pzSurf == nullptr) return Fail(kName, 1, "Null pointer", __LINE__);
  const _AX_MODEL* const pzModel = ax_GetModel();
  const int32_t iKind = ax_GetFlagToSpecifyMarginInTrimSurf(pzModel);
  if (iKind == 1) {
    double dExt = 0.0;
    const int iStatus = st_GetExtendRatio(pdTol, pzSurf, zRange, iDir, iSign, ax_GetWidthMarginInTrimSurf(pzModel),
                                          *pdSide, &dExt);
    *pdSide += iSign * (iStatus == 0 ? dExt : dFallback);
    return 0;
  }
  if (iKind == 2) {
    *pdSide += iSign * dWidth * ax_GetRatioMarginInTrimSurf(pzModel);
    return 0;
  }
  return Fail(kName, 2, "Invalid flag for SpecifyMargin", __LINE__);
}

/// Which directions may be widened: not the rotation direction of an
/// analytic surface of revolution when the model asks to trim it precisely.
int WidenableDirections(NF_SURFACE* pzSurf, bool abAllow[2]) {
  constexpr const char* kName = "st_ModifyUVBox";
  abAllow[0] = abAllow[1] = true;
  if (ax_GetFlagToTrimSurfPreciselyAboutRotationDir(ax_GetModel()) == 0) return 0;
  int32_t iType = 0;
  int iStatus = ac_GetNbfType(pzSurf, &iType);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfType", __LINE__);
  if (iType < 2 || iType > 6) return 0;
  int32_t iRotation = -1;
  iStatus = ac_GetNbfRotationParam(pzSurf, &iRotation);
  if (iStatus != 0) return Fail(kName, iStatus, "ac_GetNbfRotationParam", __LINE__);
  if (iRotation == 0 || iRotation == 1) abAllow[iRotation] = false;
  return 0;
}

/// Snaps box sides onto the surface sides of open directions when they lie
/// within distance tolerance pdTol[2] of them in 3D.
int SnapToSides(const double* pdTol, NF_SURFACE* pzSurf, const UvBox& zRange, UvBox* pzBox) {
  constexpr const char* kName = "st_ModifyUVBox";
  int32_t aiClosed[2] = {0, 0};
  int iStatus = gm_CheckNbfOpnCls(pdTol, pdTol[2], pzSurf, &aiClosed[0], &aiClosed[1]);
  if (iStatus != 0) return Fail(kName, iStatus, "gm_CheckNbfOpnCls", __LINE__);
  double* const a = pzBox->a;
  const double dWidthU = a[2] - a[0];
  double dDist = 0.0;
  if (aiClosed[0] == 0) {
    const double dVm = 0.5 * (a[1] + a[3]);
    if ((iStatus = SurfaceDistance(kName, pdTol, pzSurf, a[0], dVm, zRange.a[0], dVm, &dDist)) != 0) return iStatus;
    if (dDist < pdTol[2]) a[0] = zRange.a[0];
    if ((iStatus = SurfaceDistance(kName, pdTol, pzSurf, a[2], dVm, zRange.a[2], dVm, &dDist)) != 0) return iStatus;
    if (dDist < pdTol[2]) a[2] = zRange.a[2];
  }
  if (aiClosed[1] == 0) {
    const double dUm = a[0] + 0.5 * dWidthU;
    if ((iStatus = SurfaceDistance(kName, pdTol, pzSurf, dUm, a[1], dUm, zRange.a[1], &dDist)) != 0) return iStatus;
    if (dDist < pdTol[2]) a[1] = zRange.a[1];
    if ((iStatus = SurfaceDistance(kName, pdTol, pzSurf, dUm, a[3], dUm, zRange.a[3], &dDist)) != 0) return iStatus;
    if (dDist < pdTol[2]) a[3] = zRange.a[3];
  }
  return 0;
}

/// Clamps the box to the surface range, widens it (mode not 0) and snaps it
/// onto near sides. *pzOut is all zeros when the surface cannot be read, else
/// the box as far as computed.
int st_ModifyUVBox(const double* pdTol, _AX_SURFACE* pzSurface, int32_t iMode, const UvBox& zIn, double dMargin,
                   UvBox* pzOut) {
  constexpr const char* kName = "st_ModifyUVBox";
  *pzOut = UvBox{{0.0, 0.0, 0.0, 0.0}};
  NF_SURFACE* pzSurf = nullptr;
  int iStatus = ax_GetSurfGeometryPtr(pzSurface, &pzSurf);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetSurfGeometryPtr", __LINE__);
  UvBox zRange{};
  if ((iStatus = SurfaceRange(kName, pzSurf, &zRange)) != 0) return iStatus;
  UvBox zBox = zIn;
  Clamp(zRange, &zBox);
  *pzOut = zBox;
  if (iMode != 0) {
    bool abAllow[2] = {true, true};
    if ((iStatus = WidenableDirections(pzSurf, abAllow)) != 0) return iStatus;
    const double adWidth[2] = {zBox.a[2] - zBox.a[0], zBox.a[3] - zBox.a[1]};
    // Sides in the order u-min, u-max, v-min, v-max: index into the record, sign.
    const int aiSide[4] = {0, 2, 1, 3};
    for (int k : aiSide) {
      const int32_t iDir = k % 2;
      const int32_t iSign = k < 2 ? -1 : 1;
      if (!abAllow[iDir] || std::fabs(zBox.a[k] - zRange.a[k]) <= pdTol[1]) continue;
      const double dFallback = kFallbackShare * adWidth[iDir];
      if (iMode == 2) {
        iStatus = st_ExtendBoxBySpecifiedMargin(pdTol, pzSurf, zRange, iDir, iSign, dFallback, adWidth[iDir],
                                                &zBox.a[k]);
        if (iStatus != 0) {
          *pzOut = zBox;
          return Fail(kName, iStatus, "st_ExtendBoxBySpecifiedMargin", __LINE__);
        }
      } else {
        double dExt = 0.0;
        const int iRc = st_GetExtendRatio(pdTol, pzSurf, zRange, iDir, iSign, dMargin, zBox.a[k], &dExt);
        zBox.a[k] += iSign * (iRc == 0 ? dExt : dFallback);
      }
    }
    Clamp(zRange, &zBox);
    *pzOut = zBox;
  }
  iStatus = SnapToSides(pdTol, pzSurf, zRange, &zBox);
  *pzOut = zBox;
  return iStatus;
}

/// The surface element and geometry of the loop's face.
int st_GetRelatedSurface(_AX_LOOP* pzLoop, _AX_SURFACE** ppzSurface, NF_SURFACE** ppzSurf) {
  constexpr const char* kName = "st_GetRelatedSurface";
  _AX_FACE* pzFace = nullptr;
  int iStatus = ax_GetLoopFace(pzLoop, &pzFace);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetLoopFace", __LINE__);
  _AX_TSUR* pzTSur = nullptr;
  iStatus = pzFace == nullptr ? 1 : ax_GetFaceTSur(pzFace, &pzTSur);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetFaceTSur", __LINE__);
  iStatus = pzTSur == nullptr ? 1 : ax_GetTSurSurface(pzTSur, ppzSurface);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetTSurSurface", __LINE__);
  iStatus = *ppzSurface == nullptr ? 1 : ax_GetSurfGeometryPtr(*ppzSurface, ppzSurf);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetSurfGeometryPtr", __LINE__);
  if (*ppzSurf == nullptr) return Fail(kName, 1, "ax_GetSurfGeometryPtr", __LINE__);
  return 0;
}

void Output(const UvBox& zBox, double* pdUMin, double* pdUMax, double* pdVMin, double* pdVMax) {
  *pdUMin = zBox.a[0];
  *pdVMin = zBox.a[1];
  *pdUMax = zBox.a[2];
  *pdVMax = zBox.a[3];
}

/// Owns the sample array of gm_SamplePointsOnCurve.
struct SampleParams {
  double* pdParam = nullptr;
  SampleParams() = default;
  SampleParams(const SampleParams&) = delete;
  SampleParams& operator=(const SampleParams&) = delete;
  ~SampleParams() { bfFreeMem(&pdParam); }
};
}  // namespace ax_CalculateUVMinMaxOfFace_cpp

int ax_CalculateUVMinMaxOfLoop2(const double* pdTol, _AX_LOOP* pzLoop, int32_t bControlBox,
                                double adBox[4]) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_CalculateUVMinMaxOfLoop2";
  try {
    if (pdTol == nullptr || pzLoop == nullptr || adBox == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    std::fill(adBox, adBox + 4, 0.0);
    _AX_UVCRV* pzFirst = nullptr;
    const int iFirst = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iFirst != 0) return Fail(kName, iFirst, "ax_GetLoopFirstUvc", __LINE__);
    if (pzFirst == nullptr) return -1;
    adBox[0] = adBox[1] = kHuge;
    adBox[2] = adBox[3] = -kHuge;
    _AX_UVCRV* pzUvc = pzFirst;
    do {
      NW_CURVE* pzCurve = nullptr;
      int iStatus = UvcCurve(kName, pzUvc, &pzCurve);
      if (iStatus != 0) return iStatus;
      if (pzCurve == nullptr) {
        int32_t iDegen = 0;
        iStatus = ax_GetUvcCurveDegenFlag(pzUvc, &iDegen);
        if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcCurveDegenFlag", __LINE__);
        if (iDegen != 1) return -1;
      } else {
        double adMin[3] = {0.0, 0.0, 0.0};
        double adMax[3] = {0.0, 0.0, 0.0};
        if (bControlBox != 0) {
          iStatus = nwBoxNbs2(pdTol, pzCurve, 2, adMin, adMax);
          if (iStatus != 0) return Fail(kName, iStatus, "nwBoxNbs2", __LINE__);
        } else {
          iStatus = nwBoxNbs(pdTol, pzCurve, adMin, adMax);
          if (iStatus != 0) return Fail(kName, iStatus, "nwBoxNbs", __LINE__);
        }
        adBox[0] = std::min(adBox[0], adMin[0]);
        adBox[1] = std::min(adBox[1], adMin[1]);
        adBox[2] = std::max(adBox[2], adMax[0]);
        adBox[3] = std::max(adBox[3], adMax[1]);
      }
      _AX_UVCRV* pzNext = nullptr;
      iStatus = ax_GetUvcNextInLoop(pzUvc, &pzNext);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_GetUvcNextInLoop", __LINE__);
      pzUvc = pzNext;
    } while (pzUvc != nullptr && pzUvc != pzFirst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}

int ax_CalcNbcMinMaxBySample(const double* pdTol, const NW_CURVE* pzCurve, double adMin[3],
                             double adMax[3], int32_t aiTrend[3]) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_CalcNbcMinMaxBySample";
  try {
    if (pdTol == nullptr || pzCurve == nullptr || adMin == nullptr || adMax == nullptr || aiTrend == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    int32_t nOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &nOrder) != 0) return Fail(kName, 11, "ac_GetNbcOrder", __LINE__);
    int32_t iRational = 0;
    if (ac_GetNbcRational(pzCurve, &iRational) != 0) return Fail(kName, 12, "ac_GetNbcRational", __LINE__);
    SampleParams zSamples;
    int32_t nSample = 0;
    if (gm_SamplePointsOnCurve(pdTol[1], pzCurve, iRational == 1 ? 3 * nOrder : nOrder, &nSample,
                               &zSamples.pdParam) != 0 ||
        nSample < 1)
      return Fail(kName, 21, "gm_SamplePointsOnCurve", __LINE__);
    double adPrev[3] = {0.0, 0.0, 0.0};
    if (ax_gtptvc(pdTol, 0, zSamples.pdParam[0], pzCurve, adPrev, nullptr, nullptr) != 0)
      return Fail(kName, 12, "ax_gtptvc", __LINE__);
    double adLo[3], adHi[3];
    int32_t anUp[3] = {0, 0, 0}, anDown[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) adLo[c] = adHi[c] = adPrev[c];
    for (int32_t k = 1; k < nSample; ++k) {
      double adPnt[3] = {0.0, 0.0, 0.0};
      if (ax_gtptvc(pdTol, 0, zSamples.pdParam[k], pzCurve, adPnt, nullptr, nullptr) != 0)
        return Fail(kName, 13, "ax_gtptvc", __LINE__);
      for (int c = 0; c < 3; ++c) {
        adLo[c] = std::min(adLo[c], adPnt[c]);
        adHi[c] = std::max(adHi[c], adPnt[c]);
        if (adPnt[c] - adPrev[c] > pdTol[0]) ++anUp[c];
        if (adPrev[c] - adPnt[c] > pdTol[0]) ++anDown[c];
        adPrev[c] = adPnt[c];
      }
    }
    for (int c = 0; c < 3; ++c) {
      // A few steps against the run are noise of the samples, not a turn.
      if (anUp[c] < 0.1 * anDown[c]) anUp[c] = 0;
      if (anDown[c] < 0.1 * anUp[c]) anDown[c] = 0;
      adMin[c] = adLo[c];
      adMax[c] = adHi[c];
      aiTrend[c] = anUp[c] > 0 && anDown[c] == 0 ? 1 : (anUp[c] == 0 && anDown[c] > 0 ? -1 : 0);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}

int ax_cluvmm3(const double* pdTol, double dCoinc, _AX_LOOP* pzLoop, double dMargin,
               int32_t iMode, double* pdUMin, double* pdUMax, double* pdVMin, double* pdVMax) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_cluvmm3";
  try {
    if (pdTol == nullptr || pzLoop == nullptr || pdUMin == nullptr || pdUMax == nullptr || pdVMin == nullptr ||
        pdVMax == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    _AX_UVCRV* pzFirst = nullptr;
    int iStatus = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetLoopFirstUvc", __LINE__);
    if (pzFirst == nullptr) return -1;
    _AX_SURFACE* pzSurface = nullptr;
    NF_SURFACE* pzSurf = nullptr;
    iStatus = st_GetRelatedSurface(pzLoop, &pzSurface, &pzSurf);
    if (iStatus != 0) return Fail(kName, iStatus, "st_GetRelatedSurface", __LINE__);
    UvBox zRange{};
    if ((iStatus = SurfaceRange(kName, pzSurf, &zRange)) != 0) return iStatus;
    // From here on a failure answers with the whole surface range: a caller
    // that trims to the box then keeps the surface as it is.
    Output(zRange, pdUMin, pdUMax, pdVMin, pdVMax);
    UvBox zUnion{};
    iStatus = ax_CalculateUVMinMaxOfLoop2(pdTol, pzLoop, 1, zUnion.a);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_CalculateUVMinMaxOfLoop2", __LINE__);
    UvBox zBox{};
    iStatus = st_ModifyUVBox(pdTol, pzSurface, iMode, zUnion, dMargin, &zBox);
    if (iStatus != 0) return Fail(kName, iStatus, "st_ModifyUVBox", __LINE__);
    int32_t iNeedPrecise = 0;
    iStatus = ax_ckrguv(dCoinc, pzLoop, zBox.a, &iNeedPrecise);
    if (iStatus != 0) {
      // A box from untested rough curves could cut the face: keep the range.
      ax_ReportCalleeError(kName, iStatus, "ax_ckrguv", kSrc, __LINE__);
      return 0;
    }
    // With iNeedPrecise set the loop's curves are to be made precise and the
    // box built again; until the loop calculation exists the rough box stands.
    Output(zBox, pdUMin, pdUMax, pdVMin, pdVMax);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}

int ax_cluvmm2(const double* pdTol, _AX_LOOP* pzLoop, double dMargin, int32_t iMode, double* pdUMin,
               double* pdUMax, double* pdVMin, double* pdVMax) {
  return ax_cluvmm3(pdTol, -1.0, pzLoop, dMargin, iMode, pdUMin, pdUMax, pdVMin, pdVMax);
}

int ax_CalculateUVMinMaxOfFace3(const double* pdTol, double dCoinc, _AX_FACE* pzFace, int32_t iMode,
                                double* pdUMin, double* pdUMax, double* pdVMin, double* pdVMax) {
  using namespace ax_CalculateUVMinMaxOfFace_cpp;
  constexpr const char* kName = "ax_CalculateUVMinMaxOfFace3";
  try {
    if (pdTol == nullptr || pzFace == nullptr || pdUMin == nullptr || pdUMax == nullptr || pdVMin == nullptr ||
        pdVMax == nullptr)
      return Fail(kName, 1, "NULL pointer", __LINE__);
    *pdUMin = *pdVMin = kHuge;
    *pdUMax = *pdVMax = -kHuge;
    NF_SURFACE* pzSurf = nullptr;
    int iStatus = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetFaceSurfGeometryPtr", __LINE__);
    double adRange[4] = {0.0, 0.0, 0.0, 0.0};
    iStatus = gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]);
    if (iStatus != 0) return Fail(kName, iStatus, "gm_GetSurfParamRange", __LINE__);
    auto SurfaceRangeOut = [&] {
      *pdUMin = adRange[0];
      *pdUMax = adRange[1];
      *pdVMin = adRange[2];
      *pdVMax = adRange[3];
      return 0;
    };
    _AX_LOOP* pzOuter = nullptr;
    iStatus = ax_GetFaceFirstOuterLoop(pzFace, &pzOuter);
    if (iStatus != 0 || pzOuter == nullptr) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetFaceFirstOuterLoop", kSrc, __LINE__);
      return SurfaceRangeOut();
    }
    int nUvc = 0;
    iStatus = ax_GetAllElement(pzOuter, 3, &nUvc, nullptr);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetAllElement", __LINE__);
    if (nUvc == 0) return SurfaceRangeOut();
    _AX_LOOP* pzFirst = nullptr;
    iStatus = ax_GetFaceFirstLoop(pzFace, &pzFirst);
    if (iStatus != 0) return Fail(kName, iStatus, "ax_GetFaceFirstLoop", __LINE__);
    if (pzFirst == nullptr) return Fail(kName, 10, "Invalid Face with no loop", __LINE__);
    _AX_LOOP* pzLoop = pzFirst;
    do {
      double adBox[4] = {0.0, 0.0, 0.0, 0.0};  // u-min, u-max, v-min, v-max
      iStatus = ax_cluvmm3(pdTol, dCoinc, pzLoop, kFaceLoopMargin, iMode, &adBox[0], &adBox[1], &adBox[2],
                           &adBox[3]);
      if (iStatus == -1) return Fail(kName, 20, "Loop with no Uvc", __LINE__);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_cluvmm3", __LINE__);
      if (pzLoop == pzFirst) {
        *pdUMin = adBox[0];
        *pdUMax = adBox[1];
        *pdVMin = adBox[2];
        *pdVMax = adBox[3];
      } else {
        for (int k = 0; k < 4; ++k) {
          double* const pdLow = k < 2 ? pdUMin : pdVMin;
          double* const pdHigh = k < 2 ? pdUMax : pdVMax;
          int32_t iFlag = 0;
          iStatus = ax_OverRange(pdTol[1], adBox[k], *pdLow, *pdHigh, pdLow, pdHigh, &iFlag);
          if (iStatus != 0) return Fail(kName, iStatus, "ax_OverRange", __LINE__);
        }
      }
      _AX_LOOP* pzNext = nullptr;
      iStatus = ax_GetLoopNextInFace(pzLoop, &pzNext);
      if (iStatus != 0) return Fail(kName, iStatus, "ax_GetLoopNextInFace", __LINE__);
      pzLoop = pzNext;
    } while (pzLoop != nullptr && pzLoop != pzFirst);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ax_CalculateUVMinMaxOfFace_cpp::kSrc)
}

int ax_CalculateUVMinMaxOfFace2(const double* pdTol, _AX_FACE* pzFace, int32_t iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax) {
  return ax_CalculateUVMinMaxOfFace3(pdTol, -1.0, pzFace, iMode, pdUMin, pdUMax, pdVMin, pdVMax);
}

int ax_CalculateUVMinMaxOfFace(const double* pdTol, _AX_FACE* pzFace, double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax) {
  return ax_CalculateUVMinMaxOfFace3(pdTol, -1.0, pzFace, 1, pdUMin, pdUMax, pdVMin, pdVMax);
}
