// Breaking an edge at parameters of its curve, with its UV curves in every loop.
#include "zuk_topology/ax_brkedg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotStandard.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_LineDegree.h"
#include "geometry_core/nw_Transform.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetPointData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_AddUvc.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CopyElementProperties.h"
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_ForbidChange.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_dlegal.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_geometry/ax_clcvln.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_CheckResultOfBreakingNbc.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"

namespace ax_brkedg_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_brkedg";
constexpr int kLoopUvcList = 3;
// The UV curves of an edge.
constexpr int kEdgeUvcList = 1;
constexpr int kWireIdentityAttrType = 1000011;
// Debug level from which the developer notes of the break are shown.
constexpr int32_t kNoteDebugLevel = 6;
// The largest tolerance below 1e-5 (one unit in the last place below it): the
// floor of a given break tolerance.
constexpr double kTolFloor = 9.999999999999999e-6;
// The relaxed acceptance of a UV break point: 3 to the power 3 times the fitting tolerance.
constexpr double kRelaxedFactor = 27.0;
// A break that found a parameter curve in no loop and lost the edge with it.
constexpr int kBrokenData = 2;

double st_Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void st_Note(int iKind, const char* acText) {
  if (ax_GetDebugLevel() >= kNoteDebugLevel) ax_ShowMessageString(iKind, 6, acText);
}

bool st_SwitchOn(int32_t iNumber, int iValue) {
  // The call answers the switch's value, not a status.
  const int iSwitch = ax_GetSwitchValue(iNumber, nullptr);
  return iValue < 0 ? iSwitch != 0 : iSwitch == iValue;
}

/// One 2D piece handed to ax_adduv2: kind 4 with its arrays, or 0 for none.
struct UvPiece {
  int32_t iKind = 0;
  int32_t iOrder = 0;
  int32_t nCpnt = 0;
  std::vector<double> adKnot;
  std::vector<double> adCpnt;
};

/// The display data of the old edge's point and curve.
struct Display {
  std::array<int32_t, 4> aiPoint{};
  kfc::KxmMaterialColorDefinition zPointColor{};
  std::array<int32_t, 5> aiCurve{};
  kfc::KxmMaterialColorDefinition zCurveColor{};
};

/// Curve display attributes 0 to 4 (layer, display, pick, line type, line
/// width) and colour (the default one when the curve has none).
int st_ReadCurveDisplay(_AX_CURVE* pzCurve, Display& zDisplay) {
  constexpr const char* kName = "ax_Break1EdgeTo2_3";
  for (int32_t k = 0; k < 5; ++k) {
    if (const int rc = ax_GetCurveDispAttr(pzCurve, k, &zDisplay.aiCurve[static_cast<size_t>(k)]); rc != 0) {
      ax_ReportCalleeError(kName, rc, k == 0 ? "ax_GetCurveLayer" : "ax_GetCurveDispAttr", kSrc, __LINE__);
      return rc;
    }
  }
  int32_t bColor = 0;
  if (const int rc = ax_GetCurveMaterialColor(pzCurve, &zDisplay.zCurveColor, &bColor); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetCurveMaterialColor", kSrc, __LINE__);
    return rc;
  }
  if (bColor == 0 && ax_GetDefaultMaterialColor(&zDisplay.zCurveColor) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_GetDefaultMaterialColor", kSrc, __LINE__);
    return 1;
  }
  return 0;
}

/// The 2D piece's arrays. 0, or -1 when the piece cannot be read.
int st_ReadPiece(const NW_CURVE* pzCurve, UvPiece& zPiece) {
  int32_t iOrder = 0;
  int32_t nCpnt = 0;
  int32_t nKnot = 0;
  if (nwGetInt(pzCurve, &iOrder, &nCpnt, &nKnot) != 0 || nCpnt < 1) return -1;
  zPiece.iKind = 4;
  zPiece.iOrder = iOrder;
  zPiece.nCpnt = nCpnt;
  zPiece.adKnot.assign(static_cast<size_t>(nKnot), 0.0);
  zPiece.adCpnt.assign(static_cast<size_t>(nCpnt) * 4, 0.0);
  return nwGetDbl(pzCurve, zPiece.adCpnt.data(), zPiece.adKnot.data()) == 0 ? 0 : -1;
}

/// Splits a copy of the 2D curve at tuv; a break point within uv[0] of an end
/// gives a degenerate piece there and the whole curve as the other piece.
int st_BreakNbsUv(const double adUv[2], const NW_CURVE* pzCurve, double tuv, NwCurvePtr& pzFirst,
                  NwCurvePtr& pzSecond) {
  constexpr const char* kName = "st_BreakNbsUv";
  double t0 = 0.0;
  double t1 = 1.0;
  if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0) {
    ax_ReportCalleeError(kName, 11, "gm_GetCurveParamRange", kSrc, __LINE__);
    return 11;
  }
  double adStart[3];
  double adEnd[3];
  double adAt[3];
  const std::array<std::pair<double, double*>, 3> aEval{{{t0, adStart}, {t1, adEnd}, {tuv, adAt}}};
  for (size_t k = 0; k < aEval.size(); ++k) {
    if (nwGtPtVc(adUv, 0, aEval[k].first, pzCurve, aEval[k].second, nullptr, nullptr) != 0) {
      ax_ReportCalleeError(kName, static_cast<int>(12 + k), "nwGtPtVc", kSrc, __LINE__);
      return static_cast<int>(12 + k);
    }
  }
  const auto point = [](const double p[3], int iCode, NwCurvePtr& pzOut) {
    const double adCpnt[8] = {p[0], p[1], 0.0, 1.0, p[0], p[1], 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzRaw = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzRaw) != 0) {
      ax_ReportCalleeError(kName, iCode, "nwStNURB", kSrc, __LINE__);
      return iCode;
    }
    pzOut.reset(pzRaw);
    return 0;
  };
  const auto copy = [pzCurve](int iCode, NwCurvePtr& pzOut) {
    NW_CURVE* pzRaw = nullptr;
    if (nwCpyNbs(pzCurve, &pzRaw) != 0) {
      ax_ReportCalleeError(kName, iCode, "nwCpyNbs", kSrc, __LINE__);
      return iCode;
    }
    pzOut.reset(pzRaw);
    return 0;
  };
  if (st_Dist(adAt, adStart) < adUv[0]) {
    if (const int rc = point(adStart, 21, pzFirst); rc != 0) return rc;
    return copy(22, pzSecond);
  }
  if (st_Dist(adAt, adEnd) < adUv[0]) {
    if (const int rc = point(adEnd, 23, pzSecond); rc != 0) return rc;
    return copy(24, pzFirst);
  }
  NW_CURVE* pzRaw1 = nullptr;
  NW_CURVE* pzRaw2 = nullptr;
  const int rc = nwBrkNb3(adUv, tuv, pzCurve, &pzRaw1, &pzRaw2);
  pzFirst.reset(pzRaw1);
  pzSecond.reset(pzRaw2);
  if (rc != 0) {
    ax_ReportCalleeError(kName, -1, "nwBrkNbs", kSrc, __LINE__);
    return -1;
  }
  nwStdKnt(adUv, pzFirst.get());
  nwStdKnt(adUv, pzSecond.get());
  return 0;
}

/// Everything a break of one edge shares with the breaks of its UV curves.
struct Break {
  double adCalc[3];
  double adUv[2];
  _AX_EDGE* pzOld;
  std::array<_AX_EDGE*, 2> apNew;
  const double* pdPoint;
  double t;
  int32_t bUvFlag;
};

/// (u, v) of the 2D curve at t, clamped into the surface's range, and the
/// surface point there.
int st_GetUVPointOfSameParam(const Break& zBreak, const NW_CURVE* pzUv, NF_SURFACE* pzSurf, double t,
                             double adUvOut[2], double adPoint[3]) {
  constexpr const char* kName = "st_GetUVPointOfSameParam";
  double adAt[3];
  if (const int rc = ax_gtptvc(zBreak.adCalc, 0, t, pzUv, adAt, nullptr, nullptr); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_gtptvc", kSrc, __LINE__);
    return rc;
  }
  for (int32_t k = 0; k < 2; ++k) {
    double lo = 0.0;
    double hi = 1.0;
    if (const int rc = ac_GetNbfStartParam(pzSurf, k, &lo); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ac_GetNbfStartParam", kSrc, __LINE__);
      return rc;
    }
    if (const int rc = ac_GetNbfEndParam(pzSurf, k, &hi); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ac_GetNbfEndParam", kSrc, __LINE__);
      return rc;
    }
    adUvOut[k] = std::clamp(adAt[k], std::min(lo, hi), std::max(lo, hi));
  }
  if (const int rc = ax_sfvect(zBreak.adCalc, 0, adUvOut[0], adUvOut[1], pzSurf, adPoint, nullptr, nullptr);
      rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_sfvect", kSrc, __LINE__);
    return rc;
  }
  return 0;
}

/// The fixed coordinate of a boundary UV curve's side: (0 u or 1 v, value), or
/// index -1 for a curve on no side.
std::pair<int, double> st_SideOf(int32_t iBoundary) {
  switch (iBoundary % 10) {
    case 1: return {1, 0.0};
    case 2: return {1, 1.0};
    case 3: return {0, 0.0};
    case 4: return {0, 1.0};
    default: return {-1, 0.0};
  }
}

bool st_IsBoundaryFlag(int32_t iFlag) { return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14); }

/// P projected onto the surface near (u, v), or over the whole surface when
/// that foot is not within calc[2] of P: (u*, v*) and the surface point S*. A
/// boundary UV curve keeps its side's fixed coordinate.
int st_CalcNearestPointOnSurf(const Break& zBreak, NF_SURFACE* pzSurf, int32_t iBoundary, const double adStart[2],
                              double adUvOut[2], double adFoot[3]) {
  constexpr const char* kName = "st_CalcNearestPointOnSurf";
  const NfTolRestore zRestore;
  nfSetTol(zBreak.adCalc, zBreak.adCalc[2]);
  double adFootRaw[3];
  double u = adStart[0];
  double v = adStart[1];
  double d = 0.0;
  int32_t iFlag = 0;
  const int rcLocal = gm_SfPrp1(pzSurf, zBreak.pdPoint, adStart[0], adStart[1], adFootRaw, &u, &v, &d, &iFlag);
  if (st_IsBoundaryFlag(iBoundary)) {
    if (rcLocal != 0) {
      ax_ReportCalleeError(kName, rcLocal, "gm_SfPrp1", kSrc, __LINE__);
      return rcLocal;
    }
  } else if (rcLocal != 0 || st_Dist(adFootRaw, zBreak.pdPoint) > zBreak.adCalc[2]) {
    // The start may lie in another valley of the surface: search it whole.
    if (const int rc = nfSfPrp0(pzSurf, zBreak.pdPoint, adFootRaw, &u, &v, &d, &iFlag); rc > 0) {
      ax_ReportCalleeError(kName, rc, "nfSfPrp0", kSrc, __LINE__);
      return rc;
    }
  }
  adUvOut[0] = u;
  adUvOut[1] = v;
  if (st_IsBoundaryFlag(iBoundary)) {
    const auto [iIndex, dValue] = st_SideOf(iBoundary);
    adUvOut[iIndex] = dValue;
  }
  if (const int rc = ax_sfvect(zBreak.adCalc, 0, adUvOut[0], adUvOut[1], pzSurf, adFoot, nullptr, nullptr);
      rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_sfvect", kSrc, __LINE__);
    return rc;
  }
  return 0;
}

/// The 2D curve as a spatial curve (z 0), for a linear map into model space.
int st_ConvCurveDim2ToDim3(const NW_CURVE* pzCurve, NwCurvePtr& pzOut) {
  constexpr const char* kName = "st_ConvCurveDim2ToDim3";
  UvPiece zPiece;
  if (st_ReadPiece(pzCurve, zPiece) != 0) {
    ax_ReportCalleeError(kName, 3, "nwGetInt", kSrc, __LINE__);
    return 3;
  }
  for (int32_t i = 0; i < zPiece.nCpnt; ++i) zPiece.adCpnt[static_cast<size_t>(i) * 4 + 2] = 0.0;
  NW_CURVE* pzRaw = nullptr;
  if (nwStNURB2(zPiece.iOrder, zPiece.nCpnt, zPiece.adCpnt.data(), zPiece.adKnot.data(), 3,
                pzCurve->ratflg == 0 ? 0 : 1, &pzRaw) != 0) {
    ax_ReportCalleeError(kName, 9, "nwStNURB2", kSrc, __LINE__);
    return 9;
  }
  pzOut.reset(pzRaw);
  return 0;
}

/// The parameter on the 2D curve closest to (u*, v*) measured in the tangent
/// plane's metric at (u*, v*), and the (u, v) of that point.
int st_CalcClosestPointOnUvCurveInScaledSpace(const Break& zBreak, const double adPair[2], const NW_CURVE* pzUv,
                                              NF_SURFACE* pzSurf, const double adUvStar[2], double* pdTuv,
                                              double adUvOut[2]) {
  constexpr const char* kName = "st_CalcClosestPointOnUvCurveInScaledSpace";
  double adS[3];
  double adSu[3];
  double adSv[3];
  if (ax_sfvect(zBreak.adCalc, 3, adUvStar[0], adUvStar[1], pzSurf, adS, adSu, adSv) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_sfvect", kSrc, __LINE__);
    return 1;
  }
  NwCurvePtr pzMapped;
  if (st_ConvCurveDim2ToDim3(pzUv, pzMapped) != 0) {
    ax_ReportCalleeError(kName, 2, "st_ConvCurveDim2ToDim3", kSrc, __LINE__);
    return 2;
  }
  const double adMatrix[16] = {adSu[0], adSv[0], 0, 0, adSu[1], adSv[1], 0, 0, adSu[2], adSv[2], 0, 0, 0, 0, 0, 1};
  if (nwMtxNbs(adPair, adMatrix, pzMapped.get()) != 0) {
    ax_ReportCalleeError(kName, 3, "nwMtxNbs", kSrc, __LINE__);
    return 3;
  }
  double adImage[3];
  for (int k = 0; k < 3; ++k) adImage[k] = adUvStar[0] * adSu[k] + adUvStar[1] * adSv[k];
  double adQ[3];
  double d = 0.0;
  if (ax_cvprp0(adPair, adPair[0], pzMapped.get(), adImage, pdTuv, adQ, &d) != 0) {
    ax_ReportCalleeError(kName, 4, "ax_cvprp0", kSrc, __LINE__);
    return 4;
  }
  const double adN[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                         adSu[0] * adSv[1] - adSu[1] * adSv[0]};
  const double dLen = std::hypot(adN[0], adN[1], adN[2]);
  if (dLen < adPair[1]) {
    ax_ReportError(kName, 5, "uv parallel", kSrc, __LINE__);
    return 5;
  }
  // Q = u Su + v Sv: Cramer's rule in the plane with normal N.
  const auto triple = [&adN](const double a[3], const double b[3]) {
    return (a[1] * b[2] - a[2] * b[1]) * adN[0] + (a[2] * b[0] - a[0] * b[2]) * adN[1] +
           (a[0] * b[1] - a[1] * b[0]) * adN[2];
  };
  const double dDet = triple(adSu, adSv);
  adUvOut[0] = triple(adQ, adSv) / dDet;
  adUvOut[1] = triple(adSu, adQ) / dDet;
  return 0;
}

/// The parameter tuv of the UV curve that matches the break, and whether the
/// 2D geometry may be broken there. 0; -1 no geometry; else a callee's code.
int st_GetBreakParameterOfUVCurve(const Break& zBreak, _AX_UVCRV* pzUvc, double* pdTuv, int32_t* pbOk) {
  constexpr const char* kName = "st_GetBreakParameterOfUVCurve";
  *pbOk = 1;
  *pdTuv = zBreak.t;
  _AX_CURVE* pzCurve = nullptr;
  if (const int rc = ax_GetEdgeCurve(zBreak.pzOld, &pzCurve); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetEdgeCurve", kSrc, __LINE__);
    return rc;
  }
  int32_t iDegen = 0;
  if (const int rc = ax_GetCurveDegenFlag(pzCurve, &iDegen); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetCurveDegenFlag", kSrc, __LINE__);
    return rc;
  }
  if (iDegen == 1) return 0;
  NF_SURFACE* pzSurf = nullptr;
  if (const int rc = ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurf); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_GetUvcSurfaceGeometryPtr", kSrc, __LINE__);
    return rc;
  }
  int32_t iStatus = 0;
  NW_CURVE* pzRaw = nullptr;
  if (const int rc = ax_CopyUvc2DCurveGeometry(pzUvc, &iStatus, &pzRaw); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_CopyUvc2DCurveGeometry", kSrc, __LINE__);
    return rc;
  }
  const NwCurvePtr pzUv(pzRaw);
  if (pzUv == nullptr || pzUv->ncpnt < 1) return -1;

  double adUvSame[2];
  double adSame[3];
  if (const int rc = st_GetUVPointOfSameParam(zBreak, pzUv.get(), pzSurf, zBreak.t, adUvSame, adSame); rc != 0) {
    ax_ReportCalleeError(kName, rc, "st_GetUVPointOfSameParam", kSrc, __LINE__);
    return rc;
  }
  if (zBreak.pdPoint == nullptr || st_Dist(adSame, zBreak.pdPoint) < zBreak.adCalc[2]) return 0;

  int iBoundary = -1;
  ax_GetUvcBndFlag(pzUvc, &iBoundary);
  double adUvStar[2];
  double adStar[3];
  if (const int rc = st_CalcNearestPointOnSurf(zBreak, pzSurf, iBoundary, adUvSame, adUvStar, adStar); rc != 0) {
    ax_ReportCalleeError(kName, rc, "st_CalcNearestPointOnSurf", kSrc, __LINE__);
    return rc;
  }
  // Parameter-space lengths of calc[0] along u and v at (u*, v*).
  double d = zBreak.adUv[0];
  double adS[3];
  double adSu[3];
  double adSv[3];
  if (ax_sfvect(zBreak.adCalc, 3, adUvStar[0], adUvStar[1], pzSurf, adS, adSu, adSv) == 0) {
    const double dSu = std::hypot(adSu[0], adSu[1], adSu[2]);
    const double dSv = std::hypot(adSv[0], adSv[1], adSv[2]);
    if (dSu > zBreak.adCalc[1] && dSv > zBreak.adCalc[1])
      d = std::min(zBreak.adCalc[0] / dSu, zBreak.adCalc[0] / dSv);
  }
  const double adPair[2] = {d, std::max(zBreak.adUv[1], d * d)};
  double adUvQ[2];
  if (const int rc = st_CalcClosestPointOnUvCurveInScaledSpace(zBreak, adPair, pzUv.get(), pzSurf, adUvStar, pdTuv,
                                                               adUvQ);
      rc != 0) {
    ax_ReportCalleeError(kName, rc, "st_CalcClosestPointOnUvCurveInScaledSpace", kSrc, __LINE__);
    return rc;
  }
  double adQ[3];
  if (const int rc = ax_sfvect(zBreak.adCalc, 0, adUvQ[0], adUvQ[1], pzSurf, adQ, nullptr, nullptr); rc != 0) {
    ax_ReportCalleeError(kName, rc, "ax_sfvect", kSrc, __LINE__);
    return rc;
  }
  const double dAccept = zBreak.bUvFlag != 0 ? kRelaxedFactor * zBreak.adCalc[2] : zBreak.adCalc[2];
  if (st_Dist(adQ, adStar) > dAccept) *pbOk = 0;
  return 0;
}

/// The two 2D pieces of the UV curve's geometry. 0; -1 (no pieces).
int st_BreakNbsCurve(const Break& zBreak, _AX_UVCRV* pzUvc, std::array<UvPiece, 2>& aPiece) {
  int32_t iStatus = 0;
  NW_CURVE* pzRaw = nullptr;
  if (ax_CopyUvc2DCurveGeometry(pzUvc, &iStatus, &pzRaw) != 0) return -1;
  const NwCurvePtr pzUv(pzRaw);
  double tuv = zBreak.t;
  int32_t bOk = 1;
  if (st_GetBreakParameterOfUVCurve(zBreak, pzUvc, &tuv, &bOk) < 0 || pzUv == nullptr) {
    aPiece = {};
    return -1;
  }
  if (bOk == 0) return -1;
  NwCurvePtr pzFirst;
  NwCurvePtr pzSecond;
  if (st_BreakNbsUv(zBreak.adUv, pzUv.get(), tuv, pzFirst, pzSecond) != 0) return -1;
  if (st_ReadPiece(pzFirst.get(), aPiece[0]) != 0 || st_ReadPiece(pzSecond.get(), aPiece[1]) != 0) {
    aPiece = {};
    return -1;
  }
  return 0;
}

int32_t st_NewBoundaryFlag(int iFlag) {
  if (iFlag >= 1 && iFlag <= 4) return iFlag + 10;
  if (iFlag >= 11 && iFlag <= 14) return iFlag;
  return -1;
}

/// Replaces one UV curve of the old edge by two UV curves of the new edges at
/// its place in its loop.
int st_BreakUVCrv(const Break& zBreak, _AX_UVCRV* pzUvc) {
  constexpr const char* kName = "st_BreakUVCrv";
  int iDirection = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_getdir", kSrc, __LINE__);
    return 1;
  }
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_GetUvcLoop", kSrc, __LINE__);
    return 2;
  }
  if (pzLoop == nullptr) {
    ax_deluvc(0, pzUvc);
    ax_ShowMessageString(3, 0, "/ax_rpledg/ Data Structure is Broken !!");
    return -1;
  }
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0) {
    ax_ReportCalleeError(kName, 3, "ax_GetUvcPrevInLoop", kSrc, __LINE__);
    return 3;
  }
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0) {
    ax_ReportCalleeError(kName, 4, "ax_GetUvcNextInLoop", kSrc, __LINE__);
    return 4;
  }
  // Appending then lands the new curves exactly where the old one stands.
  if (pzNext != nullptr && pzNext != pzUvc && ax_SetFirstElement(pzLoop, kLoopUvcList, pzNext) != 0) {
    ax_ReportCalleeError(kName, 7, "ax_SetFirstElement", kSrc, __LINE__);
    return 7;
  }
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0) {
    ax_ReportCalleeError(kName, 11, "ax_GetUvcTSur", kSrc, __LINE__);
    return 11;
  }
  int iStatus = 0;
  if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0) {
    ax_ReportCalleeError(kName, 12, "ax_GetUvcGeomStatus", kSrc, __LINE__);
    return 12;
  }
  std::array<UvPiece, 2> aPiece{};
  if (iStatus == 1) {
    const int rc = st_BreakNbsCurve(zBreak, pzUvc, aPiece);
    if (rc < 0) {
      erClear();
      st_Note(2, " cannot break uv curve");
    } else if (rc > 0) {
      ax_ReportCalleeError(kName, rc, "st_BreakNbsCurve", kSrc, __LINE__);
    }
    if (rc != 0) aPiece = {};
  }
  int iBoundary = -1;
  if (ax_GetUvcBndFlag(pzUvc, &iBoundary) != 0) {
    ax_ReportCalleeError(kName, 13, "ax_GetUvcBndFlag", kSrc, __LINE__);
    return 13;
  }
  const int32_t iNewBoundary = st_NewBoundaryFlag(iBoundary);
  std::array<_AX_UVCRV*, 2> apNew{};
  for (size_t i = 0; i < 2; ++i) {
    const UvPiece& zPiece = aPiece[i];
    const bool bGeom = zPiece.iKind == 4;
    if (ax_adduv2(pzTSur, zBreak.apNew[i], nullptr, iDirection, iNewBoundary, 4, zPiece.iOrder,
                  bGeom ? zPiece.nCpnt : 0, bGeom ? zPiece.adKnot.data() : nullptr,
                  bGeom ? zPiece.adCpnt.data() : nullptr, &apNew[i]) != 0) {
      ax_ReportCalleeError(kName, 21, "ax_adduv2", kSrc, __LINE__);
      return 21;
    }
    if (ax_SetUvcGeomStatus(apNew[i], bGeom ? 1 : 0) != 0) {
      ax_ReportCalleeError(kName, 22, "ax_SetUvcGeomStatus", kSrc, __LINE__);
      return 22;
    }
  }
  if (iDirection == 1) {
    if (ax_atlpuv2(pzLoop, apNew[0]) != 0 || ax_atlpuv2(pzLoop, apNew[1]) != 0) {
      ax_ReportCalleeError(kName, 23, "ax_atlpuv2", kSrc, __LINE__);
      return 23;
    }
  } else if (iDirection == -1) {
    if (ax_atlpuv2(pzLoop, apNew[1]) != 0 || ax_atlpuv2(pzLoop, apNew[0]) != 0) {
      ax_ReportCalleeError(kName, 24, "ax_atlpuv2", kSrc, __LINE__);
      return 24;
    }
  } else {
    ax_ReportError(kName, 99, "Invalid flag", kSrc, __LINE__);
    return 99;
  }
  return 0;
}

/// Only a flag still undetermined is computed; pData holds the calculation
/// tolerances.
int st_SetBoundaryFlagUvc(void* pElement, void* pData) {
  constexpr const char* kName = "st_SetBoundaryFlagUvc";
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pElement);
  int iFlag = 0;
  if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_GetUvcBndFlag", kSrc, __LINE__);
    return 1;
  }
  if (iFlag != -1) return 0;
  if (ax_SetBoundaryFlagToUVCrv(static_cast<const double*>(pData), pzUvc) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_SetBoundaryFlagToUVCrv", kSrc, __LINE__);
    return 2;
  }
  return 0;
}

int st_SetBoundaryFlagEdge(const double adCalc[3], _AX_EDGE* pzEdge) {
  double adTol[3] = {adCalc[0], adCalc[1], adCalc[2]};
  return ax_DoForAllWithData(pzEdge, kEdgeUvcList, st_SetBoundaryFlagUvc, kAxDoForAllStopAtError, adTol);
}

/// The break parameter's tolerance (see ax_Break1EdgeTo2_3).
double st_EffectiveTolerance(double dTol, const double adCalc[3]) {
  _AX_MODEL* const pzModel = ax_GetModel();
  double dTol0 = 0.0;
  ax_GetModelTolerance(pzModel, 0, &dTol0);
  if (dTol < 0.0) {
    double dTol5 = 0.0;
    ax_GetModelTolerance(pzModel, 5, &dTol5);
    return std::max(dTol0, dTol5);
  }
  double tol = std::max(dTol, std::min(dTol0, kTolFloor));
  if (adCalc[1] > tol * tol) tol = 10.0 * std::sqrt(adCalc[1]);
  return tol;
}

/// A wire edge gets a wire-identity attribute before it is broken, so that
/// both pieces share it.
int st_MarkWireIdentity(_AX_EDGE* pzEdge) {
  int nUvc = 0;
  if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) return 1;
  if (nUvc > 0) return 0;
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> apAttr;
  if (const int rc = ax_GetElmRelatedAttribute(pzEdge, kWireIdentityAttrType, &nAttr, &apAttr.Ref()); rc != 0) {
    ax_ReportCalleeError("ax_Break1EdgeTo2_3", rc, "ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return rc;
  }
  if (nAttr > 0) return 0;
  _AX_BODY* pzBody = nullptr;
  if (const int rc = ax_GetElementBody(pzEdge, &pzBody); rc != 0 || pzBody == nullptr) {
    ax_ReportCalleeError("ax_Break1EdgeTo2_3", rc == 0 ? 99 : rc, "ax_GetElementBody", kSrc, __LINE__);
    return rc == 0 ? 99 : rc;
  }
  int iMax = 0;
  if (const int rc = ax_MaxAttrIdBody(pzBody, &iMax); rc != 0) {
    ax_ReportCalleeError("ax_Break1EdgeTo2_3", rc, "ax_MaxAttrIdBody", kSrc, __LINE__);
    return rc;
  }
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (const int rc = ax_CreateAttribute(iMax + 1, kWireIdentityAttrType, pzBody, &pzAttr); rc != 0) {
    ax_ReportCalleeError("ax_Break1EdgeTo2_3", rc, "ax_CreateAttribute", kSrc, __LINE__);
    return rc;
  }
  if (const int rc = ax_AttachAttribute(pzEdge, pzAttr); rc != 0) {
    ax_ReportCalleeError("ax_Break1EdgeTo2_3", rc, "ax_AttachAttribute", kSrc, __LINE__);
    return rc;
  }
  return 0;
}

/// The two pieces of the old edge's curve; freed on every path.
struct Pieces {
  NwCurvePtr pzFirst;
  NwCurvePtr pzSecond;
};
}  // namespace ax_brkedg_cpp

int ax_rpledg(const double adCalc[3], _AX_EDGE* pzOld, _AX_EDGE* pzNew0, _AX_EDGE* pzNew1,
              const double* adPoint, double t, int32_t bUvFlag) {
  using namespace ax_brkedg_cpp;
  constexpr const char* kName = "ax_rpledg";
  try {
    if (adCalc == nullptr || pzOld == nullptr || pzNew0 == nullptr || pzNew1 == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    const NfTolRestore zRestore;
    _AX_MODEL* const pzModel = ax_GetModel();
    Break zBreak{{adCalc[0], adCalc[1], adCalc[2]}, {0.0, 0.0}, pzOld, {pzNew0, pzNew1}, adPoint, t, bUvFlag};
    ax_GetModelUVTolerance(pzModel, 0, &zBreak.adUv[0]);
    ax_GetModelUVTolerance(pzModel, 1, &zBreak.adUv[1]);
    nfSetTol(zBreak.adUv, zBreak.adUv[0]);
    if (ax_GetDebugLevel() >= kNoteDebugLevel) {
      int iId = 0;
      ax_getidx(pzOld, &iId);
      char acText[64];
      std::snprintf(acText, sizeof acText, " Now breaking curve[%ld]\n", static_cast<long>(iId));
      ax_ShowMessageString(0, 6, acText);
    }
    int nUvc = 0;
    KutAutoPtr<_AX_UVCRV*> apUvc;
    if (const int rc = ax_GetEdgeAllUvc(pzOld, &nUvc, &apUvc.Ref()); rc != 0) {
      ax_ReportCalleeError(kName, rc, "ax_GetUvcNextInEdge", kSrc, __LINE__);
      return rc;
    }
    int iResult = 0;
    if (nUvc == 0) {
      _AX_EDGE* pzDelete = pzOld;
      if (const int rc = ax_deledg(&pzDelete); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ax_deledg", kSrc, __LINE__);
        return rc;
      }
    } else {
      for (int i = 0; i < nUvc; ++i) {
        const int rc = st_BreakUVCrv(zBreak, apUvc[i]);
        if (rc > 0) {
          ax_ReportCalleeError(kName, rc, "st_BreakUVCrv", kSrc, __LINE__);
          return rc;
        }
        if (rc < 0) iResult = -1;
      }
      if (const int rc = ax_dlegal(pzOld); rc != 0) {
        ax_ReportCalleeError(kName, rc, "ax_dlegal", kSrc, __LINE__);
        return rc;
      }
    }
    if (st_SwitchOn(zuk::SET_BOUNDARY_FLAG, 1) || st_SwitchOn(zuk::HEAL_EDGE_ON_FACE, -1)) {
      for (_AX_EDGE* pzNew : {pzNew0, pzNew1})
        if (const int rc = st_SetBoundaryFlagEdge(adCalc, pzNew); rc != 0)
          ax_ReportCalleeError(kName, rc, "st_SetBoundaryFlagEdge", kSrc, __LINE__);
    }
    if (iResult == -1) {
      ax_dlegal(pzNew0);
      ax_dlegal(pzNew1);
    }
    return iResult;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_rpledg0(const double adCalc[3], _AX_EDGE* pzOld, _AX_EDGE* pzNew0, _AX_EDGE* pzNew1,
               const double* adPoint, double t) {
  return ax_rpledg(adCalc, pzOld, pzNew0, pzNew1, adPoint, t, 0);
}

namespace ax_brkedg_cpp {
/// ax_Break1EdgeTo2_3; *pbEdgeGone tells whether the edge was deleted although
/// the break did not succeed.
int st_Break1EdgeTo2(_AX_EDGE* pzEdge, double t, double dTol, int32_t bUvFlag, _AX_EDGE** ppzFirst,
                     _AX_EDGE** ppzSecond, bool* pbEdgeGone) {
  constexpr const char* kName = "ax_Break1EdgeTo2_3";
  *pbEdgeGone = false;
  const auto callee = [kName](int rc, const char* acCallee, int iLine) {
    ax_ReportCalleeError(kName, rc, acCallee, kSrc, iLine);
    return rc;
  };
  try {
    if (pzEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double adCalc[3] = {0.0, 0.0, 0.0};
    if (const int rc = ax_GetTol(adCalc); rc != 0) return callee(rc, "ax_GetTol", __LINE__);
    const double tol = st_EffectiveTolerance(dTol, adCalc);

    int32_t bForbid = 0;
    int32_t iForbidType = 0;
    if (const int rc = ax_EdgeIsForbidChange(pzEdge, &bForbid, &iForbidType); rc != 0)
      return callee(rc, "ax_EdgeIsForbidChange", __LINE__);
    if (bForbid != 0 && iForbidType == 1) {
      ax_ReportCalleeError(kName, 10, "Forbid Change Edge, cancelled in ax_Break1EdgeTo2_2", kSrc, __LINE__);
      return 10;
    }

    _AX_CURVE* pzCurve = nullptr;
    if (const int rc = ax_GetEdgeCurve(pzEdge, &pzCurve); rc != 0 || pzCurve == nullptr)
      return callee(rc == 0 ? 99 : rc, "ax_GetEdgeCurve", __LINE__);
    NW_CURVE* pzNbc = nullptr;
    if (const int rc = ax_GetCurveGeometryPtr(pzCurve, &pzNbc); rc != 0 || pzNbc == nullptr)
      return callee(rc == 0 ? 99 : rc, "ax_GetEdgeCurve", __LINE__);
    _AX_VERTEX* pzStart = nullptr;
    if (const int rc = ax_GetEdgeStartVertex(pzEdge, &pzStart); rc != 0 || pzStart == nullptr)
      return callee(rc == 0 ? 99 : rc, "ax_GetEdgeStartVertex", __LINE__);
    _AX_VERTEX* pzEnd = nullptr;
    if (const int rc = ax_GetEdgeEndVertex(pzEdge, &pzEnd); rc != 0 || pzEnd == nullptr)
      return callee(rc == 0 ? 99 : rc, "ax_GetEdgeEndVertex", __LINE__);
    _AX_POINT* pzPoint = nullptr;
    if (const int rc = ax_GetVertexPoint(pzStart, &pzPoint); rc != 0 || pzPoint == nullptr)
      return callee(rc == 0 ? 99 : rc, "ax_GetVertexPoint", __LINE__);
    Display zDisplay;
    for (int32_t k = 0; k < 4; ++k)
      if (const int rc = ax_GetPointDispAttr(pzPoint, k, &zDisplay.aiPoint[k]); rc != 0)
        return callee(rc, k == 0 ? "ax_GetPointLayer" : "ax_GetPointDispAttr", __LINE__);
    int32_t bColor = 0;
    if (const int rc = ax_GetPointMaterialColor(pzPoint, &zDisplay.zPointColor, &bColor); rc != 0)
      return callee(rc, "ax_GetPointMaterialColor", __LINE__);
    if (bColor == 0) ax_GetDefaultMaterialColor(&zDisplay.zPointColor);
    if (const int rc = st_ReadCurveDisplay(pzCurve, zDisplay); rc != 0) return rc;
    const int32_t iType = pzNbc->type;
    const int32_t iPlanar = pzNbc->plnflg;
    const int32_t iRational = pzNbc->ratflg;
    int32_t iDegen = 0;
    if (const int rc = ax_GetCurveDegenFlag(pzCurve, &iDegen); rc != 0) return callee(rc, "ax_GetEdgeCurve", __LINE__);
    double adStartPt[3];
    double adEndPt[3];
    ax_GetVertexGeometry(pzStart, adStartPt);
    ax_GetVertexGeometry(pzEnd, adEndPt);

    Pieces zPieces;
    double adP[3] = {adStartPt[0], adStartPt[1], adStartPt[2]};
    _AX_VERTEX* pzNewVertex = nullptr;
    if (iDegen == 1) {
      NW_CURVE* pzRaw1 = nullptr;
      NW_CURVE* pzRaw2 = nullptr;
      if (const int rc = nwCvLnNb(adCalc, 0, adStartPt, adStartPt, &pzRaw1); rc != 0) return rc;
      zPieces.pzFirst.reset(pzRaw1);
      if (const int rc = nwCvLnNb(adCalc, 0, adStartPt, adStartPt, &pzRaw2); rc != 0) return rc;
      zPieces.pzSecond.reset(pzRaw2);
    } else {
      int32_t bAcceptable = 0;
      if (const int rc = gm_CheckResultOfBreakingNbc(adCalc, tol, pzNbc, t, &bAcceptable); rc != 0)
        return callee(rc, "gm_CheckResultOfBreakingNbc", __LINE__);
      if (bAcceptable == 0) return -1;
      const double adPair[2] = {std::min(adCalc[0], tol), adCalc[1]};
      int32_t iWhich = 0;
      NW_CURVE* pzRaw1 = nullptr;
      NW_CURVE* pzRaw2 = nullptr;
      const int rcBrk = nwBrkNb4(adPair, t, pzNbc, &iWhich, &pzRaw1, &pzRaw2);
      zPieces.pzFirst.reset(pzRaw1);
      zPieces.pzSecond.reset(pzRaw2);
      if (rcBrk < 0) {
        erClear();
        return -1;
      }
      if (rcBrk > 0) return callee(rcBrk, "nwBrkNb4", __LINE__);
      if (zPieces.pzFirst == nullptr || zPieces.pzSecond == nullptr || zPieces.pzFirst->ncpnt < 1 ||
          zPieces.pzSecond->ncpnt < 1)
        return -1;
      if (const int rc = nwStdKnt(adCalc, zPieces.pzFirst.get()); rc != 0) return callee(rc, "ax_NormalizeCurve", __LINE__);
      if (const int rc = nwStdKnt(adCalc, zPieces.pzSecond.get()); rc != 0) return callee(rc, "ax_NormalizeCurve", __LINE__);
      UvPiece zSecond;
      if (st_ReadPiece(zPieces.pzSecond.get(), zSecond) != 0) return callee(1, "nwGetInt", __LINE__);
      const double w = zSecond.adCpnt[3];
      if (w < adCalc[1]) return 1;
      // The record's control points are homogeneous.
      for (int k = 0; k < 3; ++k) adP[k] = zSecond.adCpnt[static_cast<size_t>(k)] / w;
      double dLen0 = 0.0;
      double dLen1 = 0.0;
      if (nwLenNbs(adCalc, 0.0, 1.0, zPieces.pzFirst.get(), &dLen0) != 0) return 1;
      if (nwLenNbs(adCalc, 0.0, 1.0, zPieces.pzSecond.get(), &dLen1) != 0) return 1;
      if ((st_Dist(adP, adStartPt) < tol && dLen0 < tol) || (st_Dist(adP, adEndPt) < tol && dLen1 < tol)) return -1;

      int iMaxVertex = 0;
      if (const int rc = ax_mxvxid2(&iMaxVertex); rc != 0) return rc;
      if (const int rc = ax_AddVertex2(iMaxVertex + 1, zDisplay.aiPoint[0], zDisplay.aiPoint[1], zDisplay.aiPoint[2],
                                       zDisplay.aiPoint[3], &zDisplay.zPointColor, adP, &pzNewVertex);
          rc != 0)
        return rc;
      _AX_BODY* pzEdgeBody = nullptr;
      if (const int rc = ax_GetElementBody(pzEdge, &pzEdgeBody); rc != 0) return callee(rc, "ax_GetElementBody", __LINE__);
      void* pCurrent = nullptr;
      ax_GetCurrentBody(&pCurrent);
      // Moving the vertex between bodies is not in this kernel yet.
      if (pzEdgeBody != nullptr && pzEdgeBody != pCurrent) return callee(99, "ax_DetachElementFromGroup", __LINE__);
      if (bForbid != 0 && iForbidType == 0) ax_MarkForbidChangeElement(pzNewVertex, 0);
    }

    int iMaxEdge = 0;
    if (const int rc = ax_mxegid2(&iMaxEdge); rc != 0) return rc;
    std::array<_AX_EDGE*, 2> apNew{};
    const std::array<NW_CURVE*, 2> apPiece{zPieces.pzFirst.get(), zPieces.pzSecond.get()};
    const auto dropNew = [&apNew]() {
      for (_AX_EDGE* pzNew : apNew)
        if (pzNew != nullptr) ax_dlegal(pzNew);
    };
    for (size_t i = 0; i < 2; ++i) {
      const std::array<int32_t, 5>& c = zDisplay.aiCurve;
      if (const int rc = ax_addedg(iMaxEdge + 1 + static_cast<int32_t>(i), c[0], c[1], c[2], &zDisplay.zCurveColor,
                                   c[3], c[4], iType, iDegen, -1, iPlanar, iRational, -1, -1, -1, nullptr, nullptr,
                                   apPiece[i], &apNew[i]);
          rc != 0) {
        dropNew();
        return callee(rc, "ax_CreateEdge3", __LINE__);
      }
      _AX_CURVE* pzNewCurve = nullptr;
      if (ax_GetEdgeCurve(apNew[i], &pzNewCurve) == 0 && pzNewCurve != nullptr) ax_clcvln(pzNewCurve, nullptr);
    }
    _AX_VERTEX* const pzMid = iDegen == 1 ? pzStart : pzNewVertex;
    if (ax_AttachVertexToEdge(apNew[0], pzStart, pzMid) != 0 ||
        ax_AttachVertexToEdge(apNew[1], pzMid, iDegen == 1 ? pzStart : pzEnd) != 0) {
      dropNew();
      return callee(99, "ax_AttachVertexToEdge", __LINE__);
    }
    if (const int rc = st_MarkWireIdentity(pzEdge); rc != 0) {
      dropNew();
      return rc;
    }
    if (const int rc = ax_SetGapUv3d(pzEdge, -1); rc != 0) {
      dropNew();
      return callee(rc, "ax_SetGapUv3d", __LINE__);
    }
    for (_AX_EDGE* pzNew : apNew) {
      if (const int rc = ax_CopyElementProperties(pzEdge, pzNew); rc != 0) {
        dropNew();
        return callee(rc, "ax_CopyElementProperties", __LINE__);
      }
      if (const int rc = ax_CopyRelationsOfAttribute(pzEdge, pzNew); rc != 0) {
        dropNew();
        return callee(rc, "ax_CopyRelationsOfAttribute", __LINE__);
      }
    }
    const int rcReplace = ax_rpledg(adCalc, pzEdge, apNew[0], apNew[1], iDegen == 1 ? nullptr : adP, t, bUvFlag);
    if (rcReplace < 0) {
      // A parameter curve in no loop: the edge and both pieces are deleted, so
      // this is no refusal that leaves the edge for a further break.
      *pbEdgeGone = true;
      return callee(kBrokenData, "ax_rpledg", __LINE__);
    }
    if (rcReplace > 0) {
      dropNew();
      return callee(rcReplace, "ax_rpledg", __LINE__);
    }
    if (ppzFirst != nullptr) *ppzFirst = apNew[0];
    if (ppzSecond != nullptr) *ppzSecond = apNew[1];
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace ax_brkedg_cpp

int ax_Break1EdgeTo2_3(_AX_EDGE* pzEdge, double t, double dTol, int32_t bUvFlag, _AX_EDGE** ppzFirst,
                       _AX_EDGE** ppzSecond) {
  bool bEdgeGone = false;
  return ax_brkedg_cpp::st_Break1EdgeTo2(pzEdge, t, dTol, bUvFlag, ppzFirst, ppzSecond, &bEdgeGone);
}

int ax_Break1EdgeTo2_2(_AX_EDGE* pzEdge, double t, double dTol, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond) {
  return ax_Break1EdgeTo2_3(pzEdge, t, dTol, 0, ppzFirst, ppzSecond);
}

int ax_Break1EdgeTo2(_AX_EDGE* pzEdge, double t, _AX_EDGE** ppzFirst, _AX_EDGE** ppzSecond) {
  return ax_Break1EdgeTo2_3(pzEdge, t, -1.0, 0, ppzFirst, ppzSecond);
}

int ax_brkedg3(_AX_EDGE** ppzEdge, int32_t n, double* adParam, double dTol, int32_t bUvFlag,
               int32_t* pnEdge, _AX_EDGE*** ppaEdge) {
  using namespace ax_brkedg_cpp;
  constexpr const char* kName = "ax_brkedg3";
  try {
    if (ppzEdge == nullptr || *ppzEdge == nullptr || (n > 0 && adParam == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (n < 1) return 0;
    KutAutoPtr<_AX_EDGE*> apEdge;
    if (const int rc = ax_calloc(static_cast<size_t>(n) + 1, sizeof(_AX_EDGE*), &apEdge.Ref()); rc != 0) return rc;
    int32_t nEdge = 0;
    _AX_EDGE* pzWork = *ppzEdge;
    for (int32_t k = 0; k < n; ++k) {
      const double dPrev = k == 0 ? 0.0 : adParam[k - 1];
      if (k > 0 && !(adParam[k] > dPrev)) {
        adParam[k] = dPrev;
        st_Note(2, "/ax_brkedg/ Skip break point!!");
        continue;
      }
      const double t = k == 0 ? adParam[0] : (adParam[k] - dPrev) / (1.0 - dPrev);
      _AX_EDGE* pzFirst = nullptr;
      _AX_EDGE* pzSecond = nullptr;
      bool bEdgeGone = false;
      const int rc = st_Break1EdgeTo2(pzWork, t, dTol, bUvFlag, &pzFirst, &pzSecond, &bEdgeGone);
      if (rc > 0) {
        if (bEdgeGone) *ppzEdge = nullptr;
        ax_ReportCalleeError(kName, rc, "ax_Break1EdgeTo2_3", kSrc, __LINE__);
        return rc;
      }
      // The caller's edge is gone or now held in the result.
      *ppzEdge = nullptr;
      if (rc < 0) {
        adParam[k] = dPrev;
        if (k > 0) st_Note(2, "/ax_brkedg/ Skip break point!!");
        continue;
      }
      apEdge[nEdge++] = pzFirst;
      pzWork = pzSecond;
    }
    apEdge[nEdge++] = pzWork;
    if (pnEdge != nullptr) *pnEdge = nEdge;
    if (ppaEdge != nullptr) *ppaEdge = apEdge.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_brkedg2(_AX_EDGE** ppzEdge, int32_t n, double* adParam, double dTol, int32_t* pnEdge,
               _AX_EDGE*** ppaEdge) {
  return ax_brkedg3(ppzEdge, n, adParam, dTol, 0, pnEdge, ppaEdge);
}

int ax_brkedg(_AX_EDGE* pzEdge, int32_t n, double* adParam) {
  return ax_brkedg3(&pzEdge, n, adParam, -1.0, 0, nullptr, nullptr);
}

int ax_VertexIsForbidChange(_AX_VERTEX* pzVertex, int32_t* pbForbid) {
  return ax_IsElementForbidChange(pzVertex, pbForbid, nullptr);
}

bool ax_EdgeIsForbidChangeType1(_AX_EDGE* pzEdge) {
  int32_t bForbid = 0;
  int32_t iType = 0;
  return ax_IsElementForbidChange(pzEdge, &bForbid, &iType) == 0 && bForbid != 0 && iType == 1;
}

bool ax_VertexIsForbidChangeType1(_AX_VERTEX* pzVertex) {
  int32_t bForbid = 0;
  int32_t iType = 0;
  return ax_IsElementForbidChange(pzVertex, &bForbid, &iType) == 0 && bForbid != 0 && iType == 1;
}
