// Twice the signed area of a loop in the parameter plane.
#include "zuk_uv/ax_ckolfc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/gm_Check2DPolySelfIntersect.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"

namespace ax_ckolfc_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_ckolfc";
constexpr int kLoopUvcList = 3;
// Speed ratio between neighbouring Simpson nodes beyond which the curve is
// taken to have a near-stop, where Simpson's rule is not trusted.
constexpr double kSpeedRatio = 10000.0;

struct Contribution {
  double adStart[2] = {};
  double adEnd[2] = {};
  double dArea = 0.0;
};

double Cross(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }

int st_Point(const double adTol[3], const NW_CURVE* pzCurve, double t, double adPnt[3], double adD1[3]) {
  return nwGtPtVc(adTol, adD1 != nullptr ? 1 : 0, t, pzCurve, adPnt, adD1, nullptr);
}

/// The shoelace sum of the control polygon: exact for a curve of order 2.
int st_PolygonArea(const double adTol[3], const NW_CURVE* pzCurve, Contribution* pzOut) {
  int32_t nCpt = 0;
  if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 || nCpt < 1) return 1;
  double adPrev[3] = {};
  for (int32_t i = 0; i < nCpt; ++i) {
    double adPnt[3] = {};
    if (ac_GetNbcCptOrd(adTol[0], pzCurve, i, adPnt) != 0) return 1;
    if (i == 0) std::copy_n(adPnt, 2, pzOut->adStart);
    else pzOut->dArea += Cross(adPrev, adPnt);
    std::copy_n(adPnt, 3, adPrev);
  }
  std::copy_n(adPrev, 2, pzOut->adEnd);
  return 0;
}

/// Simpson's rule per knot span. Status: 0; 1 failure; -1 a kink (interior knot
/// of multiplicity above order - 2); -2 uneven speed: both mean "use chords".
int st_CalcNbcSignedAreaBySimpson(const double adTol[3], int32_t iDensity, const NW_CURVE* pzCurve,
                                  Contribution* pzOut) {
  int32_t iOrder = 0, nCpt = 0, bRational = 0;
  if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 ||
      ac_GetNbcRational(pzCurve, &bRational) != 0 || iOrder < 2 || nCpt < iOrder)
    return 1;
  if (iOrder == 2) return st_PolygonArea(adTol, pzCurve, pzOut);
  for (int32_t i = iOrder; i < nCpt; ++i) {
    int32_t iMult = 1;
    double dKnot = 0.0, dNext = 0.0;
    if (ac_GetNbcKnot(pzCurve, i, &dKnot) != 0) return 1;
    while (i + iMult < nCpt && ac_GetNbcKnot(pzCurve, i + iMult, &dNext) == 0 && dNext == dKnot) ++iMult;
    if (iMult > iOrder - 2) return -1;
    i += iMult - 1;
  }
  const int32_t nStep = iDensity * iOrder * 2 * (bRational != 0 ? 4 : 1);
  double dSpeedPrev = -1.0;
  bool bFirst = true;
  for (int32_t iSpan = iOrder - 1; iSpan < nCpt; ++iSpan) {
    double a = 0.0, b = 0.0;
    if (ac_GetNbcKnot(pzCurve, iSpan, &a) != 0 || ac_GetNbcKnot(pzCurve, iSpan + 1, &b) != 0) return 1;
    if (!(b > a)) continue;
    const double h = (b - a) / nStep;
    double dSum = 0.0;
    for (int32_t j = 0; j <= nStep; ++j) {
      const double t = j == nStep ? b : a + j * h;
      double adPnt[3] = {}, adD1[3] = {};
      if (st_Point(adTol, pzCurve, t, adPnt, adD1) != 0) return 1;
      const double dSpeed = std::hypot(adD1[0], adD1[1]);
      if (dSpeedPrev >= 0.0 && std::max(dSpeed, dSpeedPrev) > adTol[1] &&
          std::max(dSpeed, dSpeedPrev) > kSpeedRatio * std::min(dSpeed, dSpeedPrev))
        return -2;
      dSpeedPrev = dSpeed;
      if (bFirst) std::copy_n(adPnt, 2, pzOut->adStart);
      bFirst = false;
      std::copy_n(adPnt, 2, pzOut->adEnd);
      const double w = (j == 0 || j == nStep) ? 1.0 : (j % 2 == 1 ? 4.0 : 2.0);
      dSum += w * (adPnt[0] * adD1[1] - adPnt[1] * adD1[0]);
    }
    pzOut->dArea += dSum * h / 3.0;
  }
  return bFirst ? 1 : 0;
}

/// The shoelace sum of the chords between equal parameter steps.
int st_CalcNbcSignedAreaBySampling(const double adTol[3], int32_t iDensity, const NW_CURVE* pzCurve,
                                   Contribution* pzOut) {
  int32_t iOrder = 0, nCpt = 0, bRational = 0;
  if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 ||
      ac_GetNbcRational(pzCurve, &bRational) != 0)
    return 1;
  if (iOrder == 2) return st_PolygonArea(adTol, pzCurve, pzOut);
  double s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &s, &e) != 0) return 1;
  const int32_t nStep = std::max(1, iDensity * nCpt * (bRational != 0 ? 4 : 1));
  double adPrev[3] = {};
  for (int32_t j = 0; j <= nStep; ++j) {
    const double t = j == nStep ? e : s + (e - s) * j / nStep;
    double adPnt[3] = {};
    if (st_Point(adTol, pzCurve, t, adPnt, nullptr) != 0) return 1;
    if (j == 0) std::copy_n(adPnt, 2, pzOut->adStart);
    else pzOut->dArea += Cross(adPrev, adPnt);
    std::copy_n(adPnt, 3, adPrev);
  }
  std::copy_n(adPrev, 2, pzOut->adEnd);
  return 0;
}

int Fail(const char* acName, const char* acMessage, int iLine) {
  ax_ReportError(acName, 1, acMessage, kSrc, iLine);
  return 1;
}

int FailCode(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// Points of one UV curve in its loop direction, appended to *pvecUv (x, y
/// pairs): the control points of an order-2 curve, else density x control
/// points (x 4 when rational) + 1 equal parameter steps.
int st_GetUvcSamplingUV(const double adTol[3], _AX_UVCRV* pzUvc, int32_t iDensity, std::vector<double>* pvecUv) {
  constexpr const char* kName = "st_GetUvcSamplingUV";
  int32_t iStatus = 0;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0) return FailCode(kName, 1, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  if (iStatus == 0 || pzCurve == nullptr) return FailCode(kName, 2, "No Uvc geometry is set", __LINE__);
  int32_t iDir = 0;
  if (ax_getdir(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1)) return FailCode(kName, 3, "ax_getdir", __LINE__);
  int32_t iOrder = 0, nCpt = 0, bRational = 0;
  if (nwGetInt(pzCurve, &iOrder, &nCpt, nullptr) != 0) return FailCode(kName, 4, "nwGetInt", __LINE__);
  if (ac_GetNbcRational(pzCurve, &bRational) != 0) return FailCode(kName, 5, "gm_CheckNbcRational", __LINE__);
  double s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &s, &e) != 0) return FailCode(kName, 21, "gm_GetCurveParamRange", __LINE__);
  std::vector<double> vecOwn;
  if (iOrder == 2) {
    for (int32_t i = 0; i < nCpt; ++i) {
      double adPnt[3] = {};
      if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, adPnt) != 0) return FailCode(kName, 22, "ac_GetNbcCptOrd", __LINE__);
      vecOwn.insert(vecOwn.end(), {adPnt[0], adPnt[1]});
    }
  } else {
    const int32_t nStep = std::max(1, iDensity * nCpt * (bRational != 0 ? 4 : 1));
    for (int32_t j = 0; j <= nStep; ++j) {
      const double t = j == nStep ? e : s + (e - s) * j / nStep;
      double adPnt[3] = {};
      if (st_Point(adTol, pzCurve, t, adPnt, nullptr) != 0) return FailCode(kName, 23, "ax_gtptvc", __LINE__);
      vecOwn.insert(vecOwn.end(), {adPnt[0], adPnt[1]});
    }
  }
  if (iDir == -1)
    for (size_t i = 0, k = vecOwn.size() / 2; i < k / 2; ++i) {
      std::swap(vecOwn[2 * i], vecOwn[2 * (k - 1 - i)]);
      std::swap(vecOwn[2 * i + 1], vecOwn[2 * (k - 1 - i) + 1]);
    }
  pvecUv->insert(pvecUv->end(), vecOwn.begin(), vecOwn.end());
  return 0;
}

/// The loop's sample polygon: its curves' points in loop order, a point closer
/// than model UV tolerance 0 to its predecessor dropped. Status: 0; 11 failure.
int st_GetLoopSamplingUV(const double adTol[3], _AX_LOOP* pzLoop, int32_t iDensity, std::vector<double>* pvecUv) {
  constexpr const char* kName = "st_GetLoopSamplingUV";
  double dUv0 = 0.0;
  if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0) != 0) return FailCode(kName, 11, "ax_GetModelUVTolerance", __LINE__);
  int nUvc = 0;
  KutAutoPtr<void*> apUvc;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) return FailCode(kName, 11, "ax_GetLoopAllUVc", __LINE__);
  std::vector<double> vecAll;
  for (int i = 0; i < nUvc; ++i)
    if (st_GetUvcSamplingUV(adTol, static_cast<_AX_UVCRV*>(apUvc[i]), iDensity, &vecAll) != 0)
      return FailCode(kName, 11, "st_GetUvcSamplingUV", __LINE__);
  pvecUv->clear();
  for (size_t i = 0; i + 1 < vecAll.size(); i += 2) {
    const size_t n = pvecUv->size();
    if (n >= 2 && std::hypot(vecAll[i] - (*pvecUv)[n - 2], vecAll[i + 1] - (*pvecUv)[n - 1]) < dUv0) continue;
    pvecUv->insert(pvecUv->end(), {vecAll[i], vecAll[i + 1]});
  }
  return 0;
}
}  // namespace ax_ckolfc_cpp

int ax_CalcLoopSignedArea(int32_t iDensity, _AX_LOOP* pzLoop, double* pdArea, int32_t* piUvStatus) {
  using namespace ax_ckolfc_cpp;
  constexpr const char* kName = "ax_CalcLoopSignedArea";
  try {
    if (pzLoop == nullptr || pdArea == nullptr) return Fail(kName, "NULL pointer", __LINE__);
    *pdArea = 0.0;
    int32_t iUvStatus = 1;
    if (piUvStatus != nullptr) *piUvStatus = iUvStatus;
    const int32_t nDensity = std::max<int32_t>(iDensity, 2);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0) return Fail(kName, "ax_GetTol", __LINE__);
    int nUvc = 0;
    KutAutoPtr<void*> apUvc;
    if (ax_GetAllElement(pzLoop, kLoopUvcList, &nUvc, &apUvc.Ref()) != 0) return Fail(kName, "ax_GetAllElement", __LINE__);
    double dArea = 0.0;
    double adFirstStart[2] = {}, adPrevEnd[2] = {};
    for (int i = 0; i < nUvc; ++i) {
      _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(apUvc[i]);
      int32_t iStatus = 0;
      NW_CURVE* pzCurve = nullptr;
      if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0 || pzCurve == nullptr || iStatus == 0) {
        if (piUvStatus != nullptr) *piUvStatus = 0;
        return Fail(kName, "No UV geometry", __LINE__);
      }
      if (iStatus != 1) iUvStatus = 2;
      Contribution zPart;
      if (st_CalcNbcSignedAreaBySimpson(adTol, nDensity, pzCurve, &zPart) != 0) {
        zPart = Contribution();
        if (st_CalcNbcSignedAreaBySampling(adTol, nDensity, pzCurve, &zPart) != 0)
          return Fail(kName, "st_CalcNbcSignedAreaBySampling", __LINE__);
      }
      int iDir = 0;
      if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1))
        return Fail(kName, "ax_getdir", __LINE__);
      if (iDir == -1) {
        zPart.dArea = -zPart.dArea;
        std::swap(zPart.adStart, zPart.adEnd);
      }
      dArea += zPart.dArea;
      if (i == 0) std::copy_n(zPart.adStart, 2, adFirstStart);
      else dArea += Cross(adPrevEnd, zPart.adStart);
      std::copy_n(zPart.adEnd, 2, adPrevEnd);
    }
    if (nUvc > 0) dArea += Cross(adPrevEnd, adFirstStart);
    *pdArea = dArea;
    if (piUvStatus != nullptr) *piUvStatus = iUvStatus;
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 1)
}

int ax_cllpar(int32_t iDensity, _AX_LOOP* pzLoop, double* pdArea) {
  using namespace ax_ckolfc_cpp;
  constexpr const char* kName = "ax_cllpar";
  try {
    int32_t iUvStatus = 1;
    if (ax_CalcLoopSignedArea(iDensity, pzLoop, pdArea, &iUvStatus) != 0)
      return Fail(kName, "ax_CalcLoopSignedArea", __LINE__);
    if (iUvStatus == 1) return 0;
    // Rough UV curves may cross each other where the precise ones do not: then
    // the area says nothing about the direction until they are made precise.
    double adTol[3] = {}, adUvTol[2] = {};
    if (ax_GetTol(adTol) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]) != 0)
      return Fail(kName, "ax_GetTol", __LINE__);
    std::vector<double> vecUv;
    if (st_GetLoopSamplingUV(adTol, pzLoop, std::max<int32_t>(iDensity, 2), &vecUv) != 0)
      return Fail(kName, "st_GetLoopSamplingUV", __LINE__);
    int32_t bCrossing = 0;
    if (gm_Check2DPolylineSelfIntersect(adUvTol, static_cast<int32_t>(vecUv.size() / 2), vecUv.data(), &bCrossing) != 0)
      return Fail(kName, "gm_Check2DPolylineSelfIntersect", __LINE__);
    if (bCrossing == 0) return 0;
    if (const int rc = ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop); rc != 0)
      return FailCode(kName, rc, "ax_SetPreciseUVCurveToLoop", __LINE__);
    if (ax_CalcLoopSignedArea(iDensity, pzLoop, pdArea, nullptr) != 0)
      return Fail(kName, "ax_CalcLoopSignedArea", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 1)
}

int ax_ckolfc(_AX_FACE* pzFace, int32_t* piClockwise) {
  using namespace ax_ckolfc_cpp;
  constexpr const char* kName = "ax_ckolfc";
  try {
    if (piClockwise == nullptr) return Fail(kName, "NULL pointer", __LINE__);
    _AX_LOOP* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
      return Fail(kName, "ax_GetFaceFirstOuterLoop", __LINE__);
    double dArea = 0.0;
    const int rc = ax_cllpar(2, pzOuter, &dArea);
    *piClockwise = dArea > 0.0 ? 0 : 1;
    if (rc != 0) return Fail(kName, "ax_cllpar", __LINE__);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 1)
}
