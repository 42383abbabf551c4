// The dividing iso-line of a face division, in parameter space and in 3D, its
// crossings with the parameter curves of a loop and their 3D images.
#include "zuk_topology/df_CalUvIntersection.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoBasis.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_uv/ax_CalculateUVIntersectionInLoop.h"
#include "zuk_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "zuk_uv/ax_cluvfc.h"
#include "zuk_uv/ax_stfcpu.h"

namespace df_CalUvIntersection_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_CalUvIntersection";
/// The line overshoots the surface's range by this many parameter units at
/// each end so that it crosses every loop of the face, also loops whose uvcs
/// run a little outside the range.
constexpr double kOvershoot = 0.5;

struct LineFree {
  void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using LineHolder = std::unique_ptr<NW_CURVE, LineFree>;

/// The tolerances of a crossing search: calculation tolerances, uv tolerances
/// 0 and 1, model tolerance 0.
struct Tolerances {
  double adCalc[3] = {};
  double adUv[2] = {};
  double dModel = 0.0;
};

/// A failed step of df_CalUvIntersection2: its code and the failed call.
struct StepFailure {
  int code;
  const char* callee;
};

/// The crossings found on one uvc, in the order found: (line parameter, uvc parameter).
using Crossings = std::vector<std::pair<double, double>>;
/// The collector of the crossing search: crossings per uvc.
using Collector = std::map<_AX_UVCRV*, Crossings>;

void Show(int iKind, int iLevel, const char* acText) { ax_ShowMessageString(iKind, iLevel, acText); }

double Distance3(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Callback of the crossing search: appends one crossing to its uvc's list.
/// Status: 0; 99 when storing fails.
int st_OnFoundIntersection(NW_CURVE* /*pzLine*/, double dLineParam, _AX_UVCRV* pzUvc, double dUvcParam,
                           void* pCollector) {
  try {
    if (pCollector == nullptr) throw kfc::KxuRuntimeError("pCollector != 0", kSrc, __LINE__);
    (*static_cast<Collector*>(pCollector))[pzUvc].emplace_back(dLineParam, dUvcParam);
    return 0;
  }
  KXU_CATCH_STATUS("st_OnFoundIntersection", kSrc)
}

/// Whether the 2D curve pzUv runs along the line between every two consecutive
/// crossings found on it: the curve's point half way between two crossings
/// must stay on the line within uv tolerance 0 (mode 1: or within the model
/// tolerance in 3D). A failed evaluation ends the test with the result so far.
bool st_IsSameCurve(const Tolerances& zTol, NW_CURVE* pzLine, NW_CURVE* pzUv, NF_SURFACE* pzSurface,
                    const Crossings& vecCrossing, int32_t iMode) {
  constexpr const char* kName = "st_IsSameCurve";
  if (vecCrossing.size() < 2) return false;
  for (std::size_t k = 0; k + 1 < vecCrossing.size(); ++k) {
    const double dMid = 0.5 * (vecCrossing[k].second + vecCrossing[k + 1].second);
    double adUv[3] = {};
    int rc = ax_gtptvc(zTol.adCalc, 0, dMid, pzUv, adUv, nullptr, nullptr);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_gtptvc", kSrc, __LINE__);
      return true;
    }
    double dParam = 0.0, dDist = 0.0;
    double adFoot[3] = {};
    rc = ax_cvprp0(zTol.adCalc, zTol.adUv[0], pzLine, adUv, &dParam, adFoot, &dDist);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_cvprp0", kSrc, __LINE__);
      return true;
    }
    if (dDist <= zTol.adUv[0]) continue;
    if (iMode == 0) return false;
    double adP[3] = {}, adQ[3] = {};
    rc = ax_sfvect(zTol.adCalc, 0, adUv[0], adUv[1], pzSurface, adP, nullptr, nullptr);
    if (rc == 0) rc = ax_sfvect(zTol.adCalc, 0, adFoot[0], adFoot[1], pzSurface, adQ, nullptr, nullptr);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_sfvect", kSrc, __LINE__);
      return true;
    }
    if (Distance3(adP, adQ) > zTol.dModel) return false;
  }
  return true;
}

void ReadTolerances(Tolerances* pTol) {
  if (ax_GetTol(pTol->adCalc) != 0) throw StepFailure{0, "ax_GetTol"};
  _AX_MODEL* const pzModel = ax_GetModel();
  if (ax_GetModelUVTolerance(pzModel, 0, &pTol->adUv[0]) != 0 ||
      ax_GetModelUVTolerance(pzModel, 1, &pTol->adUv[1]) != 0)
    throw StepFailure{0, "ax_GetModelUVTolerance"};
  if (ax_GetTolByIndex(0, &pTol->dModel) != 0) throw StepFailure{0, "ax_GetModelTolerance"};
}

/// Makes sure the face of the loop has precise uv curves; returns the surface.
NF_SURFACE* PrepareFace(_AX_UVCRV* pzFirstUvc) {
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzFirstUvc, &pzLoop) != 0 || pzLoop == nullptr) throw StepFailure{1, "ax_GetUvcLoop"};
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetUvcSurfaceGeometryPtr(pzFirstUvc, &pzSurface) != 0 || pzSurface == nullptr)
    throw StepFailure{2, "ax_GetUvcSurfaceGeometryPtr"};
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr) throw StepFailure{3, "ax_GetLoopFace"};
  int32_t bSet = 0;
  if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0) throw StepFailure{4, "ax_CheckPreciseUVCurveIsSet"};
  if (bSet == 0) {
    if (ax_stfcpu(pzFace) != 0) throw StepFailure{5, "ax_stfcpu"};
    if (ax_cluvfc(pzFace) != 0) throw StepFailure{6, "ax_cluvfc"};
  }
  return pzSurface;
}

/// Every crossing of the line with the loop of the uvcs, per uvc.
void SearchCrossings(const Tolerances& zTol, NW_CURVE* pzLine, _AX_UVCRV* pzFirstUvc, Collector* pCollector) {
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzFirstUvc, &pzLoop) != 0 || pzLoop == nullptr) throw StepFailure{1, "ax_GetUvcLoop"};
  if (ax_CalculateUVIntersectionInLoop(zTol.adCalc, zTol.adUv, pzLine, pzLoop, st_OnFoundIntersection, pCollector) !=
      0)
    throw StepFailure{10, "ax_CalculateUVIntersectionInLoop"};
}

/// Step 4: appends the crossings of each uvc, in array order.
void AppendCrossings(const Tolerances& zTol, NW_CURVE* pzLine, NF_SURFACE* pzSurface, int32_t iNumUvc,
                     _AX_UVCRV** apzUvc, int32_t iLoop, int32_t iMode, const Collector& mapFound, int32_t* pbTouch,
                     int32_t* piNint, DF_INT_PT* pIntPt) {
  const int32_t iBase = pIntPt->numpnt;
  for (int32_t i = 0; i < iNumUvc; ++i) {
    const auto it = mapFound.find(apzUvc[i]);
    if (it == mapFound.end() || it->second.empty()) continue;
    int32_t iStatus = 0;
    NW_CURVE* pzUv = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pzUv) != 0 || pzUv == nullptr)
      throw StepFailure{20, "ax_GetUvc2DCurveGeometryPtr"};
    if (st_IsSameCurve(zTol, pzLine, pzUv, pzSurface, it->second, iMode)) {
      *pbTouch = 1;
      continue;
    }
    // Repetitions are looked for among this call's crossings of the uvcs
    // before this one: a line through a vertex is found on both uvcs there.
    const int32_t iCompared = *piNint;
    for (const auto& [dLine, dUvc] : it->second) {
      bool bRepeated = false;
      for (int32_t k = iBase; k < iBase + iCompared && !bRepeated; ++k)
        bRepeated = std::fabs(dLine - pIntPt->para1[k]) <= zTol.adUv[0];
      if (bRepeated) {
        *pbTouch = 1;
        continue;
      }
      if (df_AddValueToIntPt(pIntPt, dLine, iLoop, i, dUvc) != 0) throw StepFailure{22, "df_AddValueToIntPt"};
      ++*piNint;
    }
  }
}

void ShowCrossings(const DF_INT_PT* pIntPt, int32_t iFirst, int32_t iNint) {
  char acText[512];
  std::snprintf(acText, sizeof acText, "(cal_uv_InterSection) *nint=(%ld)\n", static_cast<long>(iNint));
  Show(1, 6, acText);
  for (int32_t k = iFirst; k < iFirst + iNint; ++k) {
    std::snprintf(acText, sizeof acText, "(cal_uv_InterSection) [%ld] pos=[%ld],para=(%lf,%lf)\n",
                  static_cast<long>(k - iFirst), static_cast<long>(pIntPt->ints_pos[k]), pIntPt->para1[k],
                  pIntPt->para2[k]);
    Show(1, 6, acText);
  }
}
}  // namespace df_CalUvIntersection_cpp

int df_SetIsoCrv(NF_SURFACE* pzSurface, int32_t iDirection, double dParameter, NW_CURVE** ppzLine,
                 int32_t* piClosed, NW_CURVE** ppzIso) {
  using namespace df_CalUvIntersection_cpp;
  constexpr const char* kName = "df_SetIsoCrv";
  if (pzSurface == nullptr || ppzLine == nullptr || piClosed == nullptr || ppzIso == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  double adTol[3] = {};
  int rc = ax_GetTol(adTol);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_GetTol", kSrc, __LINE__);
    return rc;
  }
  const int32_t iAlong = iDirection == 1 ? 1 : 0;
  double dStart = 0.0, dEnd = 0.0;
  rc = ac_GetNbfStartParam(pzSurface, iAlong, &dStart);
  if (rc == 0) rc = ac_GetNbfEndParam(pzSurface, iAlong, &dEnd);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ac_GetNbfStartParam", kSrc, __LINE__);
    return rc;
  }
  double adCpnt[8] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  adCpnt[iAlong] = dStart - kOvershoot;
  adCpnt[4 + iAlong] = dEnd + kOvershoot;
  adCpnt[1 - iAlong] = dParameter;
  adCpnt[5 - iAlong] = dParameter;
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NW_CURVE* pzRaw = nullptr;
  rc = nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzRaw);
  LineHolder pzLine(pzRaw);
  if (rc != 0) {
    ax_ReportError(kName, rc, "nwStNURB", kSrc, __LINE__);
    return rc;
  }
  int32_t iClosed = 0;
  rc = ac_GetNbfOpnCls(pzSurface, iAlong, &iClosed);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ac_GetNbfOpnCls", kSrc, __LINE__);
    return rc;
  }
  NW_CURVE* pzIso = nullptr;
  rc = nfNbsUvv(adTol, iDirection, dParameter, dParameter, pzSurface, &pzIso);
  if (rc != 0) {
    ax_ReportError(kName, rc, "nfNbsUvv", kSrc, __LINE__);
    return rc;
  }
  *ppzLine = pzLine.release();
  *piClosed = iClosed;
  *ppzIso = pzIso;
  return 0;
}

int df_CalUvIntersection2(NW_CURVE* pzLine, int32_t iNumUvc, _AX_UVCRV** apzUvc, int32_t iLoop,
                          int32_t iOverlapMode, int32_t* pbTouch, int32_t* piNint, DF_INT_PT* pIntPt) {
  using namespace df_CalUvIntersection_cpp;
  constexpr const char* kName = "df_CalUvIntersection2";
  int32_t bTouchLocal = 0;
  int32_t* const pbTouchOut = pbTouch != nullptr ? pbTouch : &bTouchLocal;
  *pbTouchOut = 0;
  try {
    if (pzLine == nullptr) throw kfc::KxuRuntimeError("pzLine != 0", kSrc, __LINE__);
    if (piNint == nullptr) throw kfc::KxuRuntimeError("piNint != 0", kSrc, __LINE__);
    if (pIntPt == nullptr) throw kfc::KxuRuntimeError("pIntPt != 0", kSrc, __LINE__);
    if (iNumUvc > 0 && apzUvc == nullptr) throw kfc::KxuRuntimeError("apzUvc != 0", kSrc, __LINE__);
    Tolerances zTol;
    ReadTolerances(&zTol);
    *piNint = 0;
    if (iNumUvc <= 0) return 0;
    NF_SURFACE* const pzSurface = PrepareFace(apzUvc[0]);
    Collector mapFound;
    SearchCrossings(zTol, pzLine, apzUvc[0], &mapFound);
    const int32_t iFirst = pIntPt->numpnt;
    AppendCrossings(zTol, pzLine, pzSurface, iNumUvc, apzUvc, iLoop, iOverlapMode, mapFound, pbTouchOut, piNint,
                    pIntPt);
    if (ax_GetDebugLevel() > 5) ShowCrossings(pIntPt, iFirst, *piNint);
    return 0;
  } catch (const StepFailure& zFail) {
    const int iCode = zFail.code != 0 ? zFail.code : 99;
    ax_ReportError(kName, iCode, zFail.callee, kSrc, __LINE__);
    return iCode;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int df_MntIntPnt(NW_CURVE* pzLine, NF_SURFACE* pzSurface, NW_CURVE* pzIso, DF_INT_PT* pIntPt,
                 DF_INT_CURVE_DATA* pIntCurve, int32_t* pbSpan, double* adUv1, double* adUv2,
                 int32_t* pbCollapsed) {
  using namespace df_CalUvIntersection_cpp;
  constexpr const char* kName = "df_MntIntPnt";
  if (pzLine == nullptr || pzSurface == nullptr || pzIso == nullptr || pIntPt == nullptr || pIntCurve == nullptr ||
      pbSpan == nullptr || adUv1 == nullptr || adUv2 == nullptr || pbCollapsed == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  double dModelTol = 0.0;
  int rc = ax_GetTolByIndex(0, &dModelTol);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_GetModelTolerance", kSrc, __LINE__);
    return rc;
  }
  double adTol[3] = {};
  rc = ax_GetTol(adTol);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_GetTol", kSrc, __LINE__);
    return rc;
  }
  *pbCollapsed = 0;
  df_SortIntPnt(pIntPt);
  for (int32_t k = 0; k < pIntPt->numpnt; ++k) {
    double dParam = 0.0;
    double adPoint[3] = {}, adSurfPoint[3] = {};
    rc = ax_MapUVToCurve(pIntPt->para1[k], pzLine, pzSurface, pzIso, &dParam, adPoint, adSurfPoint);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_MapUVToCurve", kSrc, __LINE__);
      return rc;
    }
    rc = df_AddIntParamAndPointToIntCurveData(pIntCurve, k, dParam, adPoint);
    if (rc != 0) {
      ax_ReportError(kName, rc, "df_AddIntParamAndPointToIntCurveData", kSrc, __LINE__);
      return rc;
    }
  }
  *pbSpan = 1;
  if (pIntPt->numpnt != 2) return 0;
  const double* const adP0 = pIntCurve->points[0];
  const double* const adP1 = pIntCurve->points[1];
  if (Distance3(adP0, adP1) > dModelTol) return 0;
  double dParam = 0.0;
  double adMid[3] = {}, adSurfPoint[3] = {};
  rc = ax_MapUVToCurve(0.5 * (pIntPt->para1[0] + pIntPt->para1[1]), pzLine, pzSurface, pzIso, &dParam, adMid,
                       adSurfPoint);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_MapUVToCurve", kSrc, __LINE__);
    return rc;
  }
  // Both crossings at one point: either the part of the line inside the face
  // has no 3D length (a pole), or the line leaves the point and comes back (a
  // closed iso-curve), which the midpoint tells apart.
  if (Distance3(adMid, adP0) + Distance3(adMid, adP1) >= dModelTol) return 0;
  for (int k = 0; k < 2; ++k) {
    double* const adUv = k == 0 ? adUv1 : adUv2;
    rc = ax_gtptvc(adTol, 0, pIntPt->para1[k], pzLine, adUv, nullptr, nullptr);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_gtptvc", kSrc, __LINE__);
      return rc;
    }
  }
  *pbSpan = 0;
  *pbCollapsed = 1;
  return 0;
}
