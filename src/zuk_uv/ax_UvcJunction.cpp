// Single UV curves after the loop calculation: whether consecutive curves meet
// in the parameter plane, and the rebuilding of curves left without geometry.
#include "zuk_uv/ax_UvcJunction.h"

#include <cmath>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_geometry/ax_clcvln.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_GetUvValue.h"

namespace ax_UvcJunction_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_UvcJunction";

int Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
}  // namespace ax_UvcJunction_cpp

int st_IsCoincidentUv(const double adTol[3], double dTol, NF_SURFACE* pzSurf, const double adUv1[2],
                      const double adUv2[2], const double adPnt[2][3], int* pbCoincident) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "st_IsCoincidentUv";
  *pbCoincident = 0;
  if (std::hypot(adUv1[0] - adUv2[0], adUv1[1] - adUv2[1]) < adTol[1]) {
    *pbCoincident = 1;
    return 0;
  }
  double adP1[3], adP2[3];
  if (adPnt != nullptr) {
    for (int k = 0; k < 3; ++k) adP1[k] = adPnt[0][k], adP2[k] = adPnt[1][k];
  } else {
    if (ax_sfvect(adTol, 0, adUv1[0], adUv1[1], pzSurf, adP1, nullptr, nullptr) != 0)
      return Fail(kName, 1, "ax_sfvect", __LINE__);
    if (ax_sfvect(adTol, 0, adUv2[0], adUv2[1], pzSurf, adP2, nullptr, nullptr) != 0)
      return Fail(kName, 2, "ax_sfvect", __LINE__);
  }
  if (Distance(adP1, adP2) > dTol) return 0;
  // The midpoint keeps two ends of a seam or of a fold from passing as one.
  double adMid[3];
  if (ax_sfvect(adTol, 0, 0.5 * (adUv1[0] + adUv2[0]), 0.5 * (adUv1[1] + adUv2[1]), pzSurf, adMid, nullptr,
                nullptr) != 0)
    return Fail(kName, 3, "ax_sfvect", __LINE__);
  *pbCoincident = (Distance(adMid, adP1) <= dTol && Distance(adMid, adP2) <= dTol) ? 1 : 0;
  return 0;
}

int st_IsLargeGapInUvc(const NF_SURFACE* pzSurf, const double adUv1[2], const double adUv2[2], int* pbLarge) {
  using namespace ax_UvcJunction_cpp;
  double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
  if (gm_GetSurfParamRange(pzSurf, &dU0, &dU1, &dV0, &dV1) != 0)
    return Fail("st_IsLargeGapInUvc", 11, "gm_GetSurfParamRange", __LINE__);
  *pbLarge = (std::fabs(adUv1[0] - adUv2[0]) > 0.5 * (dU1 - dU0) || std::fabs(adUv1[1] - adUv2[1]) > 0.5 * (dV1 - dV0))
                 ? 1
                 : 0;
  return 0;
}

int st_IsUvcConnectedWithPreviousUvc(const double adTol[3], double dTol, _AX_UVCRV* pzUvc, int bCheckLarge,
                                     int* pbConnected, int* pbLargeGap) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "st_IsUvcConnectedWithPreviousUvc";
  try {
    *pbConnected = 0;
    *pbLargeGap = 0;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf) != 0) return Fail(kName, 1, "ax_GetUvcSurfaceGeometryPtr", __LINE__);
    _AX_UVCRV* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
      return Fail(kName, 11, "ax_GetUvcPrevInLoop", __LINE__);
    double adEnd[2], adStart[2];
    if (ax_GetUvValue(pzPrev, 1, &adEnd[0], &adEnd[1]) != 0) return Fail(kName, 12, "ax_GetUvValue", __LINE__);
    if (ax_GetUvValue(pzUvc, 0, &adStart[0], &adStart[1]) != 0) return Fail(kName, 13, "ax_GetUvValue", __LINE__);
    if (bCheckLarge != 0) {
      int bLarge = 0;
      if (st_IsLargeGapInUvc(pzSurf, adEnd, adStart, &bLarge) != 0) return Fail(kName, 14, "st_IsLargeGapInUvc", __LINE__);
      if (bLarge != 0) {
        *pbLargeGap = 1;
        return 0;
      }
    }
    if (st_IsCoincidentUv(adTol, dTol, pzSurf, adEnd, adStart, nullptr, pbConnected) != 0)
      return Fail(kName, 15, "st_IsCoincidentUv", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_GetStartEndOfUvFromLoop(_AX_UVCRV* pzUvc, double adStart[2], double adEnd[2], int aiFlags[2]) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "st_GetStartEndOfUvFromLoop";
  int iDir = 0;
  if (const int r = ax_GetUvcDirectionFlag(pzUvc, &iDir); r != 0) return Fail(kName, r, "ax_GetUvcDirectionFlag", __LINE__);
  if (iDir != 1 && iDir != -1) {
    ax_ReportError(kName, 2001, "Failed to create UV curve", kSrc, __LINE__);
    return 2001;
  }
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  if (const int r = ax_GetUvcPrevInLoop(pzUvc, &pzPrev); r != 0) return Fail(kName, r, "ax_GetUvcPrevInLoop", __LINE__);
  if (const int r = ax_GetUvcNextInLoop(pzUvc, &pzNext); r != 0) return Fail(kName, r, "ax_GetUvcNextInLoop", __LINE__);
  double adA[2], adB[2];
  if (ax_GetUvValue(pzPrev, 1, &adA[0], &adA[1]) != 0 || ax_GetUvValue(pzNext, 0, &adB[0], &adB[1]) != 0) {
    ax_ReportError(kName, 2001, "Failed to create UV curve", kSrc, __LINE__);
    return 2001;
  }
  // The 2D curve follows its edge: against the loop it runs from B to A.
  const double* pdS = iDir == 1 ? adA : adB;
  const double* pdE = iDir == 1 ? adB : adA;
  adStart[0] = pdS[0], adStart[1] = pdS[1];
  adEnd[0] = pdE[0], adEnd[1] = pdE[1];
  if (aiFlags != nullptr) {
    if (const int r = ax_GetUvcBndFlag(pzPrev, &aiFlags[0]); r != 0) return Fail(kName, r, "ax_GetUvcBndFlag", __LINE__);
    if (const int r = ax_GetUvcBndFlag(pzNext, &aiFlags[1]); r != 0) return Fail(kName, r, "ax_GetUvcBndFlag", __LINE__);
  }
  return 0;
}

int st_GetUvCurveFromStartEndCod(const double adTol[3], _AX_UVCRV* pzUvc, const double adStart[2],
                                 const double adEnd[2], NW_CURVE** ppzResult) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "st_GetUvCurveFromStartEndCod";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Fail(kName, 1, "ax_GetUvcEdge", __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0) return Fail(kName, 2, "ax_GetEdgeCurve", __LINE__);
  double dLength = 0.0;
  if (ax_clcvln(pzCurve, &dLength) != 0) return Fail(kName, 3, "ax_clcvln", __LINE__);
  if (dLength >= adTol[0]) {
    // Making the curve of a longer edge on the piece of the surface between
    // the two points needs the boundary-side parameter-curve maker.
    ax_ReportError(kName, 11, "ax_mkuvcv", kSrc, __LINE__);
    return 11;
  }
  const double adPnt[8] = {adStart[0], adStart[1], 0.0, 1.0, adEnd[0], adEnd[1], 0.0, 1.0};
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  if (nwStNURB2(2, 2, adPnt, adKnot, 2, 0, ppzResult) != 0) return Fail(kName, 4, "nwStNURB2", __LINE__);
  return 0;
}

int st_RecoverFailure(const double adTol[3], _AX_LOOP* pzLoop, int* pbChanged) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "st_RecoverFailure";
  _AX_UVCRV* pzFirst = nullptr;
  if (const int r = ax_GetLoopFirstUvc(pzLoop, &pzFirst); r != 0) return Fail(kName, r, "ax_GetLoopFirstUvc", __LINE__);
  _AX_UVCRV* pzUvc = pzFirst;
  while (pzUvc != nullptr) {
    int iStatus = 0;
    if (const int r = ax_GetUvcGeomStatus(pzUvc, &iStatus); r != 0) return Fail(kName, r, "ax_GetUvcGeomStatus", __LINE__);
    int32_t bDegen = 0;
    if (const int r = ax_CheckUvcDegen(pzUvc, &bDegen); r != 0) return Fail(kName, r, "ax_CheckUvcDegen", __LINE__);
    if (iStatus != 1 && bDegen == 0) {
      double adStart[2], adEnd[2];
      int aiFlags[2] = {0, 0};
      if (st_GetStartEndOfUvFromLoop(pzUvc, adStart, adEnd, aiFlags) != 0) {
        ax_ReportError(kName, 2001, "Failed to create UV curve", kSrc, __LINE__);
      } else if (aiFlags[0] != 5 && aiFlags[0] != 6 && aiFlags[1] != 5 && aiFlags[1] != 6) {
        NW_CURVE* pzRaw = nullptr;
        if (st_GetUvCurveFromStartEndCod(adTol, pzUvc, adStart, adEnd, &pzRaw) != 0) {
          ax_ReportError(kName, 2001, "Failed to create UV curve", kSrc, __LINE__);
        } else {
          const NwCurvePtr pzLine(pzRaw);
          if (const int r = ax_AttachUvcGeometry(pzUvc, pzLine.get(), 1); r != 0)
            return Fail(kName, r, "ax_AttachUvcGeometry", __LINE__);
          *pbChanged = 1;
        }
      }
    }
    if (const int r = ax_GetUvcNextInLoop(pzUvc, &pzUvc); r != 0) return Fail(kName, r, "ax_GetUvcNextInLoop", __LINE__);
    if (pzUvc == pzFirst) break;
  }
  return 0;
}

int ax_IsClosedLoopInUvSpace(const double adTol[3], double dTol, _AX_LOOP* pzLoop, int* pbClosed,
                             _AX_UVCRV** ppzFirstGap) {
  using namespace ax_UvcJunction_cpp;
  constexpr const char* kName = "ax_IsClosedLoopInUvSpace";
  if (pbClosed != nullptr) *pbClosed = 0;
  if (ppzFirstGap != nullptr) *ppzFirstGap = nullptr;
  _AX_UVCRV* pzFirst = nullptr;
  if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0) return Fail(kName, 1, "ax_GetLoopFirstUvc", __LINE__);
  if (pzFirst == nullptr) return 0;
  _AX_UVCRV* pzUvc = pzFirst;
  do {
    int bConnected = 0;
    int bLarge = 0;
    if (st_IsUvcConnectedWithPreviousUvc(adTol, dTol, pzUvc, 1, &bConnected, &bLarge) != 0)
      return Fail(kName, 11, "st_IsUvcConnectedWithPreviousUvc", __LINE__);
    if (bConnected == 0) {
      if (ppzFirstGap != nullptr) *ppzFirstGap = pzUvc;
      return 0;
    }
    if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0) return Fail(kName, 12, "ax_GetUvcNextInLoop", __LINE__);
  } while (pzUvc != nullptr && pzUvc != pzFirst);
  if (pbClosed != nullptr) *pbClosed = 1;
  return 0;
}
