// Division of one face into two along an iso-parameter line of its surface:
// the primitive cut that the breaking and clean-up passes drive.
#include "zuk_topology/df_DivideFaceAtParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_KnotStandard.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_PerpendicularFeet.h"
#include "geometry_core/nw_RecordFlag.h"
#include "gr_geometry/ax_gtptvc.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_CopyNonAssemblyAttribute.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_UpdateUvgGeometry.h"
#include "zuk_element/ax_mrgvtx.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_geometry/ax_sfvect.h"
#include "zuk_geometry/gm_CheckResultOfBreakingNbc.h"
#include "zuk_geometry/gm_CheckUnKnownCurve.h"
#include "zuk_geometry/gm_UnrationalizeNbcWithSameWeights.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_topology/ax_DumpFaceTopology.h"
#include "zuk_topology/ax_GetDisplayCurveAttributeFromFace.h"
#include "zuk_topology/ax_brkedg.h"
#include "zuk_topology/df_CalUvIntersection.h"
#include "zuk_topology/df_CreateDevidedFace.h"
#include "zuk_topology/df_CreateDividingEdge.h"
#include "zuk_topology/df_CreateLoopDataTable.h"
#include "zuk_topology/df_CreateUvCurveTableInLoop.h"
#include "zuk_topology/df_InitCurveTable.h"
#include "zuk_topology/df_InitIntCurveData.h"
#include "zuk_topology/df_InitIntPt.h"
#include "zuk_topology/df_SeparateLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_AdjustLoopDirection.h"
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"
#include "zuk_uv/ax_SetPreciseUVCurveToLoop.h"
#include "zuk_uv/ax_cluvfc.h"
#include "zuk_uv/ax_stfcpu.h"

namespace df_DivideFaceAtParameter_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_DivideFaceAtParameter";
constexpr const char* kName = "df_DivideFaceByParameter3";
constexpr int kTSurFaceList = 2;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceList = 5;
constexpr int kLoopUvcList = 3;
constexpr int kAnyOtherStep = 2002;
// Target systems whose faces get their trimmed faces' sense turned with
// reversed outer loops when the model is driven by a calling process.
constexpr int32_t kTurnSenseTargets[] = {110, 112};
// Capacity of the chains and loop data a division assembles (they grow).
constexpr int32_t kChainCapacity = 20;
constexpr int32_t kFaceDataSlots = 10;

long IdOf(const void* pElement) {
  int iId = 0;
  if (pElement == nullptr || ax_getidx(pElement, &iId) != 0) return 0;
  return iId;
}

/// A debug line of the division (kind 1, level 6) when the debug level is above 5.
void Trace(const char* acFormat, ...) {
  if (ax_GetDebugLevel() <= 5) return;
  char acText[512];
  va_list args;
  va_start(args, acFormat);
  std::vsnprintf(acText, sizeof(acText), acFormat, args);
  va_end(args);
  ax_ShowMessageString(1, 6, acText);
}

int Fail(int iCode, const char* acMessage, int iLine) {
  ax_ReportError(kName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

double Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

/// The face's trimmed surface, its surface element and the surface record.
int st_GetSurfacePtr(_AX_FACE* pzFace, _AX_TSUR** ppzTSur, _AX_SURFACE** ppzSurface, NF_SURFACE** ppzRecord) {
  constexpr const char* kStep = "st_GetSurfacePtr";
  void* pTSur = nullptr;
  int rc = ax_GetParentElement(pzFace, kTSurFaceList, &pTSur);
  if (rc != 0 || pTSur == nullptr) {
    ax_ReportError(kStep, 1, "ax_GetFaceTSur", kSrc, __LINE__);
    return 1;
  }
  _AX_SURFACE* pzSurface = nullptr;
  rc = ax_GetTSurSurface(static_cast<_AX_TSUR*>(pTSur), &pzSurface);
  if (rc != 0 || pzSurface == nullptr) {
    ax_ReportError(kStep, 2, "ax_GetTSurSurface", kSrc, __LINE__);
    return 2;
  }
  NF_SURFACE* pzRecord = nullptr;
  rc = ax_GetSurfGeometryPtr(pzSurface, &pzRecord);
  if (rc != 0 || pzRecord == nullptr) {
    ax_ReportError(kStep, 3, "ax_GetSurfGeometryPtr", kSrc, __LINE__);
    return 3;
  }
  *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  *ppzSurface = pzSurface;
  *ppzRecord = pzRecord;
  return 0;
}

/// Walk step over a loop's UV curves: -1 when the curve's edge is also used by
/// another loop of the same face (pUserData), which the loop separation cannot
/// tell apart from a crossing.
int st_CheckEdgeSharedInUvc(void* pUvc, void* pUserData) {
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) return 1;
  _AX_UVCRV* pzOther = nullptr;
  if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0) return 2;
  while (pzOther != nullptr && pzOther != pzUvc) {
    _AX_LOOP* pzOtherLoop = nullptr;
    if (ax_GetUvcLoop(pzOther, &pzOtherLoop) != 0) return 3;
    _AX_FACE* pzOtherFace = nullptr;
    if (pzOtherLoop != nullptr && ax_GetLoopFace(pzOtherLoop, &pzOtherFace) != 0) return 4;
    if (pzOtherLoop != pzLoop && pzOtherFace == pUserData) return -1;
    if (ax_GetUvcNextInEdge(pzOther, &pzOther) != 0) return 2;
  }
  return 0;
}

int st_CheckEdgeSharedInLoop(void* pLoop, void* pUserData) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, &st_CheckEdgeSharedInUvc, kAxDoForAllStopAtError, pUserData);
}

/// -1 when an edge is used by two loops of the face, 0 when none is, 11 when
/// the walk failed.
int st_CheckEdgeSharedByLoops(_AX_FACE* pzFace) {
  const int rc = ax_DoForAllWithData(pzFace, kFaceLoopList, &st_CheckEdgeSharedInLoop, kAxDoForAllStopAtError, pzFace);
  if (rc < 0) return -1;
  if (rc == 0) return 0;
  ax_ReportError("st_CheckEdgeSharedByLoops", 11, "ax_DoForAll", kSrc, __LINE__);
  return 11;
}

/// The tolerances of one division.
struct Tolerances {
  double dModel = 0.0;   ///< model tolerance 0 (model length)
  double adUv[2] = {};   ///< uv tolerances 0 and 1 (parameter)
  double adCalc[3] = {}; ///< calculation tolerances
  double dParU = 0.0;    ///< the surface's parametric tolerance in u
  double dParV = 0.0;    ///< ... in v
};

/// The display attribute set that dividing edges take from the face.
struct DisplaySet {
  int32_t iLayer = 0, iAttr1 = 0, iAttr2 = 0, iAttr3 = 0, iAttr4 = 0;
  kfc::KxmMaterialColorDefinition zColor{};
};

/// Everything a division holds, released on every exit; the dividing uvcs
/// still listed and the dividing edges left without uvcs are deleted too.
struct Work {
  Work() = default;
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  ~Work() {
    df_FreeIntPt(&zOuter);
    df_FreeIntPt(&zInner);
    df_FreeIntCurveData(&zIntCurve);
    df_FreeCurveTable(&z3D);
    df_FreeCurveTable(&zUv);
    for (int32_t i = 0; i < nLoop && apLoop != nullptr; ++i) df_FreeLoopData(&apLoop[i]);
    if (apLoop != nullptr) ax_free(&apLoop);
    df_FreeLoopData(&apChain[0]);
    df_FreeLoopData(&apChain[1]);
    df_FreeFaceData(&apFaceData[0]);
    df_FreeFaceData(&apFaceData[1]);
    if (pDividingUvcs != nullptr) st_DeleteAllUvcsInLoopData(pDividingUvcs);
    df_FreeLoopData(&pDividingUvcs);
    if (iSingleEdgeId > 0) st_DeleteWireEdge(iSingleEdgeId);
    for (const int32_t iId : vecEdgeIds) st_DeleteWireEdge(iId);
  }

  NwCurvePtr pzLine;      ///< the parameter-space line
  NwCurvePtr pzIsoCopy;   ///< the whole 3D iso-curve
  int32_t bClosed = 0;    ///< closed flag of the 3D iso-curve
  int32_t nLoop = 0;
  DF_LOOP_DATA** apLoop = nullptr;  ///< loop table, 0 the outer loop
  DF_INT_PT zOuter{};
  DF_INT_PT zInner{};
  DF_INT_CURVE_DATA zIntCurve{};
  DF_CURVE_TABLE z3D{};   ///< pieces of the 3D iso-curve
  DF_CURVE_TABLE zUv{};   ///< pieces of the line
  DF_LOOP_DATA* apChain[2] = {};
  DF_FACE_DATA* apFaceData[2] = {};
  DF_LOOP_DATA* pDividingUvcs = nullptr;
  std::vector<int32_t> vecEdgeIds;  ///< dividing edges through holes
  int32_t iSingleEdgeId = 0;        ///< the one dividing edge when no hole is crossed
  std::vector<_AX_SHELL*> vecShell;
  std::vector<int32_t> vecShellDir;
};

/// The face's uses by shells with their shells and directions; an empty use
/// gives no shell and direction 0.
int st_GetSurfShellInfoFromFace(_AX_FACE* pzFace, std::vector<_AX_SHELL*>* pvecShell, std::vector<int32_t>* pvecDir) {
  constexpr const char* kStep = "st_GetSurfShellInfoFromFace";
  int nUse = 0;
  KutAutoPtr<void*> apUse;
  if (ax_GetAllElement(pzFace, kFaceTFaceList, &nUse, &apUse.Ref()) != 0) {
    ax_ReportError(kStep, 1, "ax_GetAllElement", kSrc, __LINE__);
    return 1;
  }
  for (int i = 0; i < nUse; ++i) {
    _AX_SHELL* pzShell = nullptr;
    int32_t iDir = 0;
    _AX_TFACE* const pzUse = static_cast<_AX_TFACE*>(apUse[i]);
    if (pzUse != nullptr && ax_GetTFaceDirection(pzUse, &iDir) != 0) {
      ax_ReportError(kStep, 2, "ax_GetTFaceDirection", kSrc, __LINE__);
      return 2;
    }
    if (pzUse != nullptr && ax_GetTFaceShell(pzUse, &pzShell) != 0) {
      ax_ReportError(kStep, 2, "ax_GetTFaceShell", kSrc, __LINE__);
      return 2;
    }
    pvecShell->push_back(pzShell);
    pvecDir->push_back(iDir);
  }
  return 0;
}

/// Replaces the uv_table of pLoop by the uvcs its loop holds now; when a uvc
/// lacks uv geometry the loop's precise uv curves are made and the table read
/// once more. Status: 0; the code of the failed call.
int st_RebuildUvcTable(const Tolerances& zTol, DF_LOOP_DATA* pLoop) {
  int32_t iCapacity = 0, nUvc = 0;
  _AX_UVCRV** apzTable = nullptr;
  int rc = df_CreateUvCurveTableInLoop(pLoop->loop, &iCapacity, &nUvc, &apzTable);
  if (rc == 1) {
    erClear();
    if (const int rcUv = ax_SetPreciseUVCurveToLoop(zTol.adCalc, zTol.adCalc[2], pLoop->loop); rcUv != 0) return rcUv;
    rc = df_CreateUvCurveTableInLoop(pLoop->loop, &iCapacity, &nUvc, &apzTable);
  }
  if (rc != 0) return rc;
  Trace("(%s) Original(%ld)-->Breaked(%ld)", kName, static_cast<long>(pLoop->numuvc), static_cast<long>(nUvc));
  if (pLoop->uv_table != nullptr) ax_free(&pLoop->uv_table);
  pLoop->uv_table = apzTable;
  pLoop->capacity = iCapacity;
  pLoop->numuvc = nUvc;
  return 0;
}

/// The parameter of crossing k on the 3D iso-curve and its 3D point.
int st_GetCrossing(const Work& zWork, int32_t k, double* pdParam, double adPoint[3]) {
  return df_GetIntParamAndPointFromIntCurveData(zWork.zIntCurve, k, pdParam, adPoint);
}

/// The pair k, k + 1 of consecutive outer crossings whose middle lies inside
/// the face and on no uvc of the outer loop. Status: 0 (*piPair -1 when no pair
/// qualifies); 10, 11, 14 evaluation; 12 a uvc without precise 2D geometry
/// ("st_GetUvcGeometryPtr"); 13 the containment test; each reported under
/// "st_SelectIntersectionPoint".
int st_SelectIntersectionPoint(const Tolerances& zTol, NF_SURFACE* pzSurface, NW_CURVE* pzLine,
                               const DF_LOOP_DATA* pOuter, const DF_INT_PT& zOuter, int32_t* piPair) {
  constexpr const char* kStep = "st_SelectIntersectionPoint";
  *piPair = -1;
  const double a = 0.5 * zTol.dModel;
  const double b = 0.1 * std::max(zTol.dParU, zTol.dParV) * (zTol.dModel / zTol.adCalc[0]);
  double adUmin = 0.0, adUmax = 0.0, adVmin = 0.0, adVmax = 0.0;
  if (ac_GetNbfStartParam(pzSurface, 0, &adUmin) != 0 || ac_GetNbfEndParam(pzSurface, 0, &adUmax) != 0 ||
      ac_GetNbfStartParam(pzSurface, 1, &adVmin) != 0 || ac_GetNbfEndParam(pzSurface, 1, &adVmax) != 0) {
    ax_ReportError(kStep, 10, "ac_GetNbfStartParam", kSrc, __LINE__);
    return 10;
  }
  for (int32_t k = 0; k + 1 < zOuter.numpnt; ++k) {
    const double dMid = 0.5 * (zOuter.para1[k] + zOuter.para1[k + 1]);
    double adUv[3] = {}, adPnt[3] = {};
    if (ax_gtptvc(zTol.adCalc, 0, dMid, pzLine, adUv, nullptr, nullptr) != 0) {
      ax_ReportError(kStep, 10, "ax_gtptvc", kSrc, __LINE__);
      return 10;
    }
    if (ax_sfvect(zTol.adCalc, 0, adUv[0], adUv[1], pzSurface, adPnt, nullptr, nullptr) != 0) {
      ax_ReportError(kStep, 11, "ax_sfvect", kSrc, __LINE__);
      return 11;
    }
    bool bOnLoop = false;
    for (int32_t i = 0; i < pOuter->numuvc && !bOnLoop; ++i) {
      int32_t iStatus = 0;
      NW_CURVE* pzUv = nullptr;
      if (ax_GetUvc2DCurveGeometryPtr(pOuter->uv_table[i], &iStatus, &pzUv) != 0 || pzUv == nullptr || iStatus != 1) {
        ax_ReportError(kStep, 12, "st_GetUvcGeometryPtr", kSrc, __LINE__);
        return 12;
      }
      double s = 0.0, dFoot = 0.0, adFoot[3] = {};
      if (ac_GetNbcStartParam(pzUv, &s) != 0) s = 0.0;
      if (ax_cvprp1(zTol.adCalc, zTol.adUv[0], pzUv, adUv, s, &dFoot, adFoot, nullptr) != 0) {
        erClear();
        // The global foot search is the fallback; without a foot the search
        // cannot tell where the middle lies and ends without an answer.
        if (nwN1PtNb(zTol.adCalc, adUv, pzUv, &dFoot, adFoot) > 0) {
          erClear();
          return 0;
        }
      }
      adFoot[0] = std::clamp(adFoot[0], adUmin, adUmax);
      adFoot[1] = std::clamp(adFoot[1], adVmin, adVmax);
      double adFootPnt[3] = {};
      if (ax_sfvect(zTol.adCalc, 0, adFoot[0], adFoot[1], pzSurface, adFootPnt, nullptr, nullptr) != 0) {
        ax_ReportError(kStep, 14, "ax_sfvect", kSrc, __LINE__);
        return 14;
      }
      bOnLoop = Dist(adPnt, adFootPnt) < a && std::hypot(adUv[0] - adFoot[0], adUv[1] - adFoot[1]) < b;
    }
    if (bOnLoop) continue;
    int32_t iInside = 0;
    if (ax_CheckLoopIncludeUVPnt(adUv, pOuter->loop, &iInside) != 0) {
      ax_ReportError(kStep, 13, "ax_CheckLoopIncludeUVPnt", kSrc, __LINE__);
      return 13;
    }
    if (iInside == -1) {
      *piPair = k;
      return 0;
    }
  }
  return 0;
}

/// Breaks the last 3D piece of the table at t (a parameter of that piece):
/// *pbBroken 1 when both parts, normalised, replaced it (slots iLast and
/// iLast + 1), 0 when t lies at an end, a part would be too short, or the break
/// failed. Status: 0; 23 the table.
int st_BreakLast3DNurbsInTable(const Tolerances& zTol, DF_CURVE_TABLE* p3D, int32_t iLast, double t,
                               int32_t* pbBroken) {
  *pbBroken = 0;
  if (t < zTol.adCalc[1] || t > 1.0 - zTol.adCalc[1]) return 0;
  const NW_CURVE* const pzCurve = p3D->curves[iLast];
  double dLen0 = 0.0, dLen1 = 0.0;
  if (nwLenNbs(zTol.adCalc, 0.0, t, pzCurve, &dLen0) != 0 || nwLenNbs(zTol.adCalc, t, 1.0, pzCurve, &dLen1) != 0) {
    erClear();
    return 0;
  }
  if (dLen0 < zTol.adCalc[0] || dLen1 < zTol.adCalc[0]) return 0;
  NW_CURVE* pzRaw0 = nullptr;
  NW_CURVE* pzRaw1 = nullptr;
  if (nwBrkNb3(zTol.adCalc, t, pzCurve, &pzRaw0, &pzRaw1) != 0) {
    erClear();
    return 0;
  }
  NwCurvePtr pz0(pzRaw0), pz1(pzRaw1);
  if (nwStdKnt(zTol.adCalc, pz0.get()) != 0 || nwStdKnt(zTol.adCalc, pz1.get()) != 0) {
    erClear();
    return 0;
  }
  if (df_SetCurveToCurveTable(p3D, iLast + 1, pz1.get()) != 0) return 23;
  pz1.release();
  NW_CURVE* const pzOld = p3D->curves[iLast];
  p3D->curves[iLast] = pz0.release();
  NwCurvePtr pzFree(pzOld);
  *pbBroken = 1;
  return 0;
}

/// Both parts of the uv piece broken at p, normalised; null parts on failure.
int st_BreakUvPiece(const Tolerances& zTol, const NW_CURVE* pzPiece, double p, NwCurvePtr* ppz0, NwCurvePtr* ppz1) {
  NW_CURVE* pzRaw0 = nullptr;
  NW_CURVE* pzRaw1 = nullptr;
  const int rc = nwBrkNb3(zTol.adCalc, p, pzPiece, &pzRaw0, &pzRaw1);
  ppz0->reset(pzRaw0);
  ppz1->reset(pzRaw1);
  if (rc != 0) return rc;
  if (nwStdKnt(zTol.adCalc, ppz0->get()) != 0 || nwStdKnt(zTol.adCalc, ppz1->get()) != 0) return 1;
  return 0;
}

/// Cuts the 3D iso-curve and the line at every outer crossing, in line order.
/// Status: 0; 19 a line break after a 3D break, or a crossing that could not
/// be cut between others; 23 table; 24, 25 intersection-curve data.
int st_CutLineIntoPieces(const Tolerances& zTol, Work* pWork) {
  DF_INT_PT& zOuter = pWork->zOuter;
  int32_t iLast = 0;
  for (int32_t j = 0; j < zOuter.numpnt; ++j) {
    double t = 0.0;
    if (st_GetCrossing(*pWork, j, &t, nullptr) != 0)
      return Fail(25, "Error in df_GetIntParamAndPointFromIntCurveData().", __LINE__);
    const double p = zOuter.para1[j];
    int32_t bBroken = 0;
    if (st_BreakLast3DNurbsInTable(zTol, &pWork->z3D, iLast, t, &bBroken) != 0)
      return Fail(23, "Error in df_SetCurveToCurveTable()", __LINE__);
    NwCurvePtr pzUv0, pzUv1;
    if (st_BreakUvPiece(zTol, pWork->zUv.curves[iLast], p, &pzUv0, &pzUv1) != 0) {
      if (bBroken != 0) return Fail(19, "Invalid parameter to break iso-curve", __LINE__);
      ax_ReportCalleeError(kName, 19, "nwBrkNb3", kSrc, __LINE__);
      erClear();
      continue;
    }
    const bool bFirst = j == 0;
    const bool bLastCrossing = j == zOuter.numpnt - 1;
    if (bBroken == 0 && !bFirst && !bLastCrossing) return Fail(19, "Invalid parameter to break iso-curve", __LINE__);
    if (bBroken != 0) {
      if (df_SetCurveToCurveTable(&pWork->zUv, iLast + 1, pzUv1.get()) != 0)
        return Fail(23, "Error in df_SetCurveToCurveTable()", __LINE__);
      pzUv1.release();
      NwCurvePtr pzOld(pWork->zUv.curves[iLast]);
      pWork->zUv.curves[iLast] = pzUv0.release();
      pWork->bClosed = 0;  // the pieces are open
    } else {
      // The 3D curve ends here: only the line runs on beyond the face.
      NwCurvePtr pzOld(pWork->zUv.curves[iLast]);
      pWork->zUv.curves[iLast] = bFirst ? pzUv1.release() : pzUv0.release();
    }
    // Later crossings move onto the new last piece, whose range is [0, 1].
    const bool bRescale3D = bBroken != 0;
    const bool bRescaleUv = bBroken != 0 || bFirst;
    for (int32_t l = j + 1; l < zOuter.numpnt; ++l) {
      if (bRescaleUv) zOuter.para1[l] = (zOuter.para1[l] - p) / (1.0 - p);
      if (!bRescale3D) continue;
      double tl = 0.0, adPnt[3] = {};
      if (st_GetCrossing(*pWork, l, &tl, adPnt) != 0)
        return Fail(25, "Error in df_GetIntParamAndPointFromIntCurveData().", __LINE__);
      if (df_AddIntParamAndPointToIntCurveData(&pWork->zIntCurve, l, (tl - t) / (1.0 - t), adPnt) != 0)
        return Fail(24, "Error in df_SetIntParamAndPointFromIntCurveData().", __LINE__);
    }
    if (bBroken != 0) ++iLast;
  }
  Trace("(%s) ntcv=(%ld)", kName, static_cast<long>(iLast + 1));
  return 0;
}

/// Keeps only the piece from crossing k to crossing k + 1, in slot 0 of both
/// tables. Status: 0; 5 evaluation; 18 no such piece (not reported).
int st_KeepStretch(const Tolerances& zTol, Work* pWork, int32_t k) {
  double adPk[3] = {}, adPk1[3] = {};
  if (st_GetCrossing(*pWork, k, nullptr, adPk) != 0 || st_GetCrossing(*pWork, k + 1, nullptr, adPk1) != 0)
    return Fail(25, "Error in df_GetIntParamAndPointFromIntCurveData().", __LINE__);
  int32_t iFound = -1;
  for (int32_t i = 0; i < pWork->z3D.count && iFound < 0; ++i) {
    const NW_CURVE* const pzPiece = pWork->z3D.curves[i];
    if (pzPiece == nullptr) continue;
    double adS[3] = {}, adE[3] = {};
    if (ax_gtptvc(zTol.adCalc, 0, 0.0, pzPiece, adS, nullptr, nullptr) != 0 ||
        ax_gtptvc(zTol.adCalc, 0, 1.0, pzPiece, adE, nullptr, nullptr) != 0)
      return Fail(5, "Error in ax_gtpyvc().", __LINE__);
    if (Dist(adS, adPk) <= zTol.dModel && Dist(adE, adPk1) <= zTol.dModel) iFound = i;
  }
  if (iFound < 0) return 18;
  for (DF_CURVE_TABLE* pTable : {&pWork->z3D, &pWork->zUv}) {
    std::swap(pTable->curves[0], pTable->curves[iFound]);
    for (int32_t i = 1; i < pTable->count; ++i) nwFreNbs(&pTable->curves[i]);
    pTable->count = 1;
  }
  Trace("(%s) Found ntcv=(%ld),brk_pos=(%ld,%ld)", kName, static_cast<long>(iFound), static_cast<long>(k),
        static_cast<long>(k + 1));
  return 0;
}

/// What the steps of one division share.
struct Division {
  _AX_FACE* pzFace = nullptr;
  int32_t iDirection = 1;
  double dParameter = 0.0;
  int32_t bStrict = 0;
  int32_t iBreakOption = 0;
  int32_t* pbUvFailure = nullptr;
  int32_t* pbUnsuitable = nullptr;

  _AX_TSUR* pzTSur = nullptr;
  NF_SURFACE* pzSurface = nullptr;
  Tolerances zTol;
  DisplaySet zDisplay;
  Work zWork;
  int32_t iK = 0;                  ///< the stretch runs from outer crossing iK to iK + 1
  bool bCollapsed = false;         ///< the stretch collapses to one 3D point
  int32_t bCountFlag = 0;          ///< the line met the face more often than this cut uses
  double aadUv[2][3] = {};         ///< uv points of the two division points
  double aadPnt[2][3] = {};        ///< 3D points of the two division points
  _AX_VERTEX* apzVertex[2] = {};   ///< vertices at the two division points
  _AX_FACE* apzNewFace[2] = {};

  void SetUnsuitable() const {
    if (pbUnsuitable != nullptr) *pbUnsuitable = 1;
  }
};

int st_ReadTolerances(Division* pD) {
  Tolerances& zTol = pD->zTol;
  _AX_MODEL* const pzModel = ax_GetModel();
  if (ax_GetModelTolerance(pzModel, 0, &zTol.dModel) != 0) return Fail(kAnyOtherStep, "ax_GetModelTolerance", __LINE__);
  if (ax_GetModelUVTolerance(pzModel, 0, &zTol.adUv[0]) != 0 || ax_GetModelUVTolerance(pzModel, 1, &zTol.adUv[1]) != 0)
    return Fail(kAnyOtherStep, "ax_GetModelUVTolerance", __LINE__);
  if (ax_GetTol(zTol.adCalc) != 0) return Fail(kAnyOtherStep, "ax_GetTol", __LINE__);
  if (nfParTol(pD->pzSurface, &zTol.dParU, &zTol.dParV) != 0) {
    erClear();
    zTol.dParU = zTol.adUv[0];
    zTol.dParV = zTol.adUv[0];
  }
  return 0;
}

/// Steps before the cut: surface, tolerances, display set, touching loops,
/// degenerate curves, uv curves and loop directions.
int st_Prepare(Division* pD) {
  _AX_SURFACE* pzSurfaceElement = nullptr;
  if (st_GetSurfacePtr(pD->pzFace, &pD->pzTSur, &pzSurfaceElement, &pD->pzSurface) != 0)
    return Fail(kAnyOtherStep, "st_GetSurfacePtr", __LINE__);
  if (const int rc = st_ReadTolerances(pD); rc != 0) return rc;
  DisplaySet& zSet = pD->zDisplay;
  if (ax_GetDisplayCurveAttributeFromFace(pD->pzFace, &zSet.iLayer, &zSet.iAttr1, &zSet.iAttr2, &zSet.zColor,
                                          &zSet.iAttr3, &zSet.iAttr4) != 0)
    return Fail(kAnyOtherStep, "ax_GetDisplayCurveAttributeFromFace", __LINE__);

  const int iShared = st_CheckEdgeSharedByLoops(pD->pzFace);
  if (iShared > 0) return Fail(kAnyOtherStep, "st_CheckEdgeSharedByLoops", __LINE__);
  // Loops that share an edge are merged first: the loop separation could not
  // tell the shared edge from a crossing.
  if (iShared < 0 && ax_CleanAllTouchingLoopsInFace(pD->pzFace) != 0)
    return Fail(kAnyOtherStep, "ax_CleanAllTouchingLoopsInFace", __LINE__);

  if (ax_CreateDgnCrvOnSurface(pD->zTol.adCalc, pD->pzTSur) != 0)
    return Fail(kAnyOtherStep, "ax_CreateDgnCrvOnSurface", __LINE__);
  if (ax_stfcpu(pD->pzFace) != 0 || ax_cluvfc(pD->pzFace) != 0) {
    if (pD->pbUvFailure != nullptr) *pD->pbUvFailure = 1;
    return Fail(2001, "cannot create uv curve", __LINE__);
  }
  if (ax_GetDebugLevel() > 5) ax_DumpFaceTopology(pD->pzFace);
  const int iSharedNow = st_CheckEdgeSharedByLoops(pD->pzFace);
  if (iSharedNow > 0) return Fail(kAnyOtherStep, "st_CheckEdgeSharedByLoops", __LINE__);
  if (iSharedNow < 0) return Fail(21, "Same edge is included in 2 loops", __LINE__);

  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iTarget = 0;
  const bool bTarget = ax_GetModelDstCadId(pzModel, &iTarget) == 0 &&
                       std::find(std::begin(kTurnSenseTargets), std::end(kTurnSenseTargets), iTarget) !=
                           std::end(kTurnSenseTargets);
  const int32_t iMode = ax_GetFlagCallingProcess(pzModel) != 0 && bTarget ? 1 : 0;
  int32_t nReversed = 0;
  if (ax_AdjustLoopDirection(pD->pzFace, iMode, &nReversed) != 0)
    return Fail(kAnyOtherStep, "ax_AdjustLoopDirection", __LINE__);
  if (nReversed > 0 && ax_GetDebugLevel() > 0) {
    char acText[256];
    std::snprintf(acText, sizeof(acText), "(%s) loop direction of face %ld is reverse.", kName, IdOf(pD->pzFace));
    ax_ShowMessageString(2, 1, acText);
  }
  return 0;
}

/// The line, its crossings with the outer loop, and the stretch to cut along.
int st_FindStretch(Division* pD) {
  Work& zWork = pD->zWork;
  const Tolerances& zTol = pD->zTol;
  NW_CURVE* pzRawLine = nullptr;
  NW_CURVE* pzRawIso = nullptr;
  const int iIso = df_SetIsoCrv(pD->pzSurface, pD->iDirection, pD->dParameter, &pzRawLine, &zWork.bClosed, &pzRawIso);
  zWork.pzLine.reset(pzRawLine);
  NwCurvePtr pzIso(pzRawIso);
  if (iIso != 0) return Fail(kAnyOtherStep, "df_SetIsoCrv", __LINE__);
  // Every piece of the 3D iso-curve is handled on [0, 1].
  if (nwStdKnt(zTol.adCalc, pzIso.get()) != 0) return Fail(kAnyOtherStep, "nwStdKnt", __LINE__);
  NW_CURVE* pzRawCopy = nullptr;
  const int iCopy = nwCpyNbs(pzIso.get(), &pzRawCopy);
  zWork.pzIsoCopy.reset(pzRawCopy);
  if (iCopy != 0) return Fail(kAnyOtherStep, "nwCpyNbs", __LINE__);
  if (df_CreateLoopDataTable(pD->pzFace, &zWork.nLoop, &zWork.apLoop) != 0)
    return Fail(kAnyOtherStep, "df_CreateLoopDataTable", __LINE__);
  if (df_InitIntPt(&zWork.zOuter) != 0) return Fail(kAnyOtherStep, "df_InitIntPt", __LINE__);
  if (df_InitIntCurveData(&zWork.zIntCurve) != 0 || df_InitCurveTable(&zWork.z3D) != 0 ||
      df_InitCurveTable(&zWork.zUv) != 0)
    return Fail(103, "df_InitCurveTable", __LINE__);

  DF_LOOP_DATA* const pOuter = zWork.apLoop[0];
  if (df_CalUvIntersection2(zWork.pzLine.get(), pOuter->numuvc, pOuter->uv_table, 0, 0, nullptr, &pOuter->nint,
                            &zWork.zOuter) != 0)
    return Fail(14, "Error in df_CalUvIntersection().", __LINE__);
  if (zWork.zOuter.numpnt == 0) {
    pD->SetUnsuitable();
    return Fail(11, "No intersection in PS", __LINE__);
  }
  if (zWork.zOuter.numpnt == 1) {
    pD->SetUnsuitable();
    return Fail(20, "Only 1 intersection in PS", __LINE__);
  }
  int32_t bSpan = 1, bCollapsed = 0;
  if (df_MntIntPnt(zWork.pzLine.get(), pD->pzSurface, pzIso.get(), &zWork.zOuter, &zWork.zIntCurve, &bSpan,
                   pD->aadUv[0], pD->aadUv[1], &bCollapsed) != 0)
    return Fail(kAnyOtherStep, "df_MntIntPnt", __LINE__);
  pD->bCollapsed = bCollapsed != 0;
  pD->bCountFlag = zWork.zOuter.numpnt > 2 ? 1 : 0;
  Trace("(%s) Outer int_outer_pt.numpnt = (%ld)", kName, static_cast<long>(zWork.zOuter.numpnt));
  for (int32_t k = 0; k < zWork.zOuter.numpnt; ++k) {
    double t = 0.0, adPnt[3] = {};
    if (st_GetCrossing(zWork, k, &t, adPnt) != 0)
      return Fail(25, "Error in df_GetIntParamAndPointFromIntCurveData().", __LINE__);
    Trace("(%s) pont[%ld][*]=C(%lf,%lf,%lf),brk_val=(%lf)", kName, static_cast<long>(k), adPnt[0], adPnt[1],
          adPnt[2], t);
  }

  if (pD->bCollapsed) {
    pD->iK = 0;
  } else {
    int32_t iPair = -1;
    if (st_SelectIntersectionPoint(zTol, pD->pzSurface, zWork.pzLine.get(), pOuter, zWork.zOuter, &iPair) != 0)
      return Fail(96, "st_SelectIntersectionPoint", __LINE__);
    if (iPair < 0) {
      pD->SetUnsuitable();
      return Fail(16, "Parameter is not suitable", __LINE__);
    }
    pD->iK = iPair;
    if (df_SetCurveToCurveTable(&zWork.z3D, 0, pzIso.get()) != 0)
      return Fail(23, "Error in df_SetCurveToCurveTable()", __LINE__);
    pzIso.release();
    NW_CURVE* pzLineCopy = nullptr;
    if (nwCpyNbs(zWork.pzLine.get(), &pzLineCopy) != 0) return Fail(kAnyOtherStep, "nwCpyNbs", __LINE__);
    if (df_SetCurveToCurveTable(&zWork.zUv, 0, pzLineCopy) != 0) {
      nwFreNbs(&pzLineCopy);
      return Fail(23, "Error in df_SetCurveToCurveTable()", __LINE__);
    }
    if (const int rc = st_CutLineIntoPieces(zTol, &zWork); rc != 0) return rc;
    if (const int rc = st_KeepStretch(zTol, &zWork, pD->iK); rc != 0) return rc;
    const NW_CURVE* const pzUvStretch = zWork.zUv.curves[0];
    if (ax_gtptvc(zTol.adCalc, 0, 0.0, pzUvStretch, pD->aadUv[0], nullptr, nullptr) != 0 ||
        ax_gtptvc(zTol.adCalc, 0, 1.0, pzUvStretch, pD->aadUv[1], nullptr, nullptr) != 0)
      return Fail(5, "Error in ax_gtpyvc().", __LINE__);
  }
  for (int i = 0; i < 2; ++i) {
    if (st_GetCrossing(zWork, pD->iK + i, nullptr, pD->aadPnt[i]) != 0)
      return Fail(25, "Error in df_GetIntParamAndPointFromIntCurveData().", __LINE__);
  }
  return 0;
}

/// A crossing of the line with the outer loop: the uvc it lies on (index in
/// the outer loop's uv_table), its parameter there and on the uvc's edge.
struct OuterCrossing {
  int32_t iPos = 0;
  double dPara2 = 0.0;
  double dTval = 0.0;
};

/// The 3D curve of the uvc's edge, or null.
NW_CURVE* st_EdgeCurveOf(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge) {
  _AX_EDGE* pzEdge = nullptr;
  NW_CURVE* pzCurve = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) return nullptr;
  if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0) return nullptr;
  if (ppzEdge != nullptr) *ppzEdge = pzEdge;
  return pzCurve;
}

/// At a temporary degenerate edge the line may really cross the edge before or
/// after it: when adPoint projects onto the 3D curve of the next (then the
/// previous) uvc within the model tolerance, the crossing moves there.
/// Status: 0 (*pbFound 1 when moved); 13 a failed query (reported).
int st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge(const Tolerances& zTol, const DF_LOOP_DATA* pLoop,
                                                       const double adPoint[3], OuterCrossing* pzCross,
                                                       int32_t* pbFound) {
  constexpr const char* kStep = "st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge";
  *pbFound = 0;
  const int32_t n = pLoop->numuvc;
  const int32_t aiNeighbour[2] = {(pzCross->iPos + 1) % n, (pzCross->iPos - 1 + n) % n};
  for (int s = 0; s < 2; ++s) {
    _AX_UVCRV* const pzUvc = pLoop->uv_table[aiNeighbour[s]];
    NW_CURVE* const pzCurve = st_EdgeCurveOf(pzUvc, nullptr);
    if (pzCurve == nullptr) continue;
    double t = 0.0, adFoot[3] = {};
    if (nwN1PtNb(zTol.adCalc, adPoint, pzCurve, &t, adFoot) > 0) {
      erClear();
      continue;
    }
    if (Dist(adFoot, adPoint) >= zTol.dModel) continue;
    int iDir = 0;
    int32_t iStatus = 0;
    NW_CURVE* pzUv = nullptr;
    double dStart = 0.0, dEnd = 0.0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUv) != 0 ||
        pzUv == nullptr || ac_GetNbcParamRange(pzUv, &dStart, &dEnd) != 0) {
      ax_ReportError(kStep, 13, "ax_GetUvc2DCurveGeometryPtr", kSrc, __LINE__);
      return 13;
    }
    // The neighbour is met at its end that touches the degenerate edge.
    const bool bAtStart = s == 0 ? iDir == 1 : iDir == -1;
    pzCross->iPos = aiNeighbour[s];
    pzCross->dPara2 = bAtStart ? dStart : dEnd;
    pzCross->dTval = t;
    *pbFound = 1;
    return 0;
  }
  return 0;
}

/// The edge parameter of outer crossing k (step over a degenerate uvc to its
/// neighbour when the line meets that one). Status: 0; 12; 13; 2002.
int st_FindEdgeParameter(Division* pD, int32_t k, OuterCrossing* pzCross) {
  const Tolerances& zTol = pD->zTol;
  const DF_LOOP_DATA* const pOuter = pD->zWork.apLoop[0];
  pzCross->iPos = pD->zWork.zOuter.ints_pos[k];
  pzCross->dPara2 = pD->zWork.zOuter.para2[k];
  if (pzCross->iPos < 0 || pzCross->iPos >= pOuter->numuvc) return Fail(kAnyOtherStep, "ints_pos", __LINE__);
  _AX_UVCRV* const pzUvc = pOuter->uv_table[pzCross->iPos];
  const double* const adPoint = pD->aadPnt[k - pD->iK];
  int32_t bDegen = 0;
  if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) return Fail(kAnyOtherStep, "ax_CheckUvcDegen", __LINE__);
  if (bDegen != 0) {
    int iBnd = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0) return Fail(12, "Error in ax_GetUvcBndFlag().", __LINE__);
    if (iBnd != 0 && iBnd != -1) {
      pzCross->dTval = pzCross->dPara2;
      return 0;
    }
  }
  int32_t iStatus = 0;
  NW_CURVE* pzUv = nullptr;
  NW_CURVE* const pzCurve = st_EdgeCurveOf(pzUvc, nullptr);
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUv) != 0 || pzUv == nullptr || iStatus != 1 ||
      pzCurve == nullptr)
    return Fail(kAnyOtherStep, "ax_GetUvc2DCurveGeometryPtr", __LINE__);
  double adMapped[3] = {}, adSurf[3] = {};
  if (ax_MapUVToCurve(pzCross->dPara2, pzUv, pD->pzSurface, pzCurve, &pzCross->dTval, adMapped, adSurf) != 0)
    return Fail(kAnyOtherStep, "ax_MapUVToCurve", __LINE__);
  if (Dist(adMapped, adPoint) <= zTol.dModel) return 0;
  if (bDegen != 0) {
    int32_t bFound = 0;
    if (st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge(zTol, pOuter, adPoint, pzCross, &bFound) != 0)
      return Fail(13, "Error in st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge().", __LINE__);
    if (bFound == 0) pzCross->dTval = pzCross->dPara2;
    return 0;
  }
  double t = 0.0, adFoot[3] = {};
  if (nwN1PtNb(zTol.adCalc, adPoint, pzCurve, &t, adFoot) > 0) {
    erClear();
    return 0;
  }
  if (Dist(adFoot, adPoint) <= zTol.dModel) pzCross->dTval = t;
  return 0;
}

/// When the edge was left whole at a crossing near its end, the uvc's 2D curve
/// is made to end at the crossing: of its two parts at dPara2 the one whose
/// surface end points lie on the edge's end points replaces it. Failures are
/// only reported.
void st_BreakAndReplaceOnlyUvc(const Division& zD, _AX_UVCRV* pzUvc, double dPara2) {
  constexpr const char* kStep = "st_BreakAndReplaceOnlyUvc";
  int32_t iStatus = 0;
  NW_CURVE* pzUv = nullptr;
  _AX_UVGEOM* pzUvGeom = nullptr;
  NW_CURVE* const pzCurve = st_EdgeCurveOf(pzUvc, nullptr);
  if (pzCurve == nullptr || ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUv) != 0 || pzUv == nullptr ||
      ax_GetUvcGeom(pzUvc, &pzUvGeom) != 0 || pzUvGeom == nullptr) {
    ax_ReportError(kStep, 1, "ax_GetUvc2DCurveGeometryPtr", kSrc, __LINE__);
    return;
  }
  const Tolerances& zTol = zD.zTol;
  double dTol0 = 0.0;
  if (ax_GetTolByIndex(0, &dTol0) != 0) {
    ax_ReportError(kStep, 2, "ax_GetTolByIndex", kSrc, __LINE__);
    return;
  }
  // A part shorter than the uv tolerance means the curve already ends at the
  // crossing: nothing to replace.
  int32_t bAcceptable = 0;
  if (gm_CheckResultOfBreakingNbc(zTol.adCalc, zTol.adUv[0], pzUv, dPara2, &bAcceptable) != 0) {
    ax_ReportError(kStep, 6, "gm_CheckResultOfBreakingNbc", kSrc, __LINE__);
    return;
  }
  if (bAcceptable == 0) return;
  NwCurvePtr apzPart[2];
  if (st_BreakUvPiece(zTol, pzUv, dPara2, &apzPart[0], &apzPart[1]) != 0) {
    ax_ReportError(kStep, 7, "nwBrkNb3", kSrc, __LINE__);
    return;
  }
  double adEdgeStart[3] = {}, adEdgeEnd[3] = {}, s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(pzCurve, &s, &e) != 0 || ax_gtptvc(zTol.adCalc, 0, s, pzCurve, adEdgeStart, nullptr, nullptr) != 0 ||
      ax_gtptvc(zTol.adCalc, 0, e, pzCurve, adEdgeEnd, nullptr, nullptr) != 0) {
    ax_ReportError(kStep, 3, "ax_gtptvc", kSrc, __LINE__);
    return;
  }
  for (const NwCurvePtr& pzPart : apzPart) {
    double adEnds[2][3] = {};
    bool bOk = true;
    for (int i = 0; i < 2 && bOk; ++i) {
      double adUv[3] = {};
      bOk = ax_gtptvc(zTol.adCalc, 0, static_cast<double>(i), pzPart.get(), adUv, nullptr, nullptr) == 0 &&
            ax_sfvect(zTol.adCalc, 0, adUv[0], adUv[1], zD.pzSurface, adEnds[i], nullptr, nullptr) == 0;
    }
    if (!bOk) {
      ax_ReportError(kStep, 4, "ax_sfvect", kSrc, __LINE__);
      return;
    }
    const bool bOnEdge = (Dist(adEnds[0], adEdgeStart) <= dTol0 && Dist(adEnds[1], adEdgeEnd) <= dTol0) ||
                         (Dist(adEnds[0], adEdgeEnd) <= dTol0 && Dist(adEnds[1], adEdgeStart) <= dTol0);
    if (!bOnEdge) continue;
    if (ax_UpdateUvgGeometry(pzUvGeom, pzPart.get()) != 0) ax_ReportError(kStep, 5, "ax_UpdateUvgGeometry", kSrc, __LINE__);
    return;
  }
}

/// Breaks the edge of the uvc at the parameters (increasing).
/// Status: 0 (also when the break was refused); 7.
int st_BreakEdge(const Division& zD, _AX_EDGE* pzEdge, int32_t n, double* adParam) {
  _AX_EDGE* pzWork = pzEdge;
  const int rc = ax_brkedg3(&pzWork, n, adParam, zD.zTol.adCalc[1], zD.iBreakOption, nullptr, nullptr);
  if (rc > 0) return Fail(7, "Error in ax_brkedg2().", __LINE__);
  return 0;
}

/// Breaks the outer loop's edges at the two crossings of the stretch and
/// rebuilds its uv_table. Status: 0; 7; 12; 13; 2002.
int st_BreakOuterEdges(Division* pD) {
  Work& zWork = pD->zWork;
  DF_LOOP_DATA* const pOuter = zWork.apLoop[0];
  OuterCrossing azCross[2];
  for (int i = 0; i < 2; ++i) {
    if (const int rc = st_FindEdgeParameter(pD, pD->iK + i, &azCross[i]); rc != 0) return rc;
  }
  _AX_UVCRV* apzUvc[2] = {pOuter->uv_table[azCross[0].iPos], pOuter->uv_table[azCross[1].iPos]};
  _AX_EDGE* apzEdge[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (st_EdgeCurveOf(apzUvc[i], &apzEdge[i]) == nullptr) return Fail(kAnyOtherStep, "ax_GetUvcEdge", __LINE__);
  }
  const double dUvTol0 = pD->zTol.adUv[0];
  if (apzUvc[0] == apzUvc[1] || apzEdge[0] == apzEdge[1]) {
    double adT[2] = {azCross[0].dTval, azCross[1].dTval};
    // The breaks go in increasing edge parameter, whichever way the uvc runs.
    if (adT[0] > adT[1]) std::swap(adT[0], adT[1]);
    const int32_t n = std::fabs(azCross[0].dPara2 - azCross[1].dPara2) < dUvTol0 ? 1 : 2;
    Trace("(%s) EdgeP->index=(%ld),tval_tb on same curve=(%.15le,%.15le)", kName, IdOf(apzEdge[0]), adT[0], adT[1]);
    if (const int rc = st_BreakEdge(*pD, apzEdge[0], n, adT); rc != 0) return rc;
  } else {
    for (int i = 0; i < 2; ++i) {
      Trace("(%s) pzCurrEdge->index=(%ld),int_outer_pt.para2[%ld]=(%lf)", kName, IdOf(apzEdge[i]),
            static_cast<long>(pD->iK + i), azCross[i].dPara2);
      double t = azCross[i].dTval;
      const bool bInside = 2.0 * dUvTol0 < t && t < 1.0 - 2.0 * dUvTol0;
      if (bInside) {
        _AX_EDGE* pzWork = apzEdge[i];
        const int rc = ax_brkedg3(&pzWork, 1, &t, pD->zTol.adCalc[1], pD->iBreakOption, nullptr, nullptr);
        if (rc > 0) return Fail(7, "Error in ax_brkedg2().", __LINE__);
        if (rc == 0) continue;
      }
      st_BreakAndReplaceOnlyUvc(*pD, apzUvc[i], azCross[i].dPara2);
    }
  }
  if (st_RebuildUvcTable(pD->zTol, pOuter) != 0) return Fail(kAnyOtherStep, "df_CreateUvCurveTableInLoop", __LINE__);
  return 0;
}

/// Separates the outer loop into the two chains and starts the two face data
/// with them; reads the shells; makes the dividing-uvc list.
int st_SeparateOuterLoop(Division* pD) {
  Work& zWork = pD->zWork;
  if (df_SeparateLoop(0, pD->iDirection, pD->bStrict, pD->aadPnt[0], pD->aadUv[0], pD->aadPnt[1], pD->aadUv[1],
                      zWork.apLoop[0], &zWork.apChain[0], &zWork.apChain[1], pD->apzVertex) != 0)
    return Fail(86, "df_SeparateLoop", __LINE__);
  for (DF_LOOP_DATA* pChain : zWork.apChain) {
    if (pChain == nullptr || pChain->numuvc == 0) return Fail(17, "Failed to re-build outer loop", __LINE__);
  }
  for (int f = 0; f < 2; ++f) {
    if (df_AllocateFaceData(kFaceDataSlots, &zWork.apFaceData[f]) != 0)
      return Fail(30 + f, "df_AllocateFaceData", __LINE__);
  }
  for (int f = 0; f < 2; ++f) {
    if (df_AddLoopDataToFaceData(zWork.apChain[f], zWork.apFaceData[f]) != 0)
      return Fail(32, "df_AddLoopDataToFaceData", __LINE__);
  }
  if (st_GetSurfShellInfoFromFace(pD->pzFace, &zWork.vecShell, &zWork.vecShellDir) != 0)
    return Fail(kAnyOtherStep, "st_GetSurfShellInfoFromFace", __LINE__);
  if (df_AllocateLoopData(kChainCapacity, &zWork.pDividingUvcs) != 0)
    return Fail(8, "Error in df_AllocateLoopData().", __LINE__);
  return 0;
}

/// The outer loop (slot 0) of face data f.
DF_LOOP_DATA* OuterOf(const Work& zWork, int f) { return zWork.apFaceData[f]->loops[0]; }

void ReverseLoopData(DF_LOOP_DATA* pLoop) { df_ReverseUvcArray(pLoop->numuvc, pLoop->uv_table); }

/// The parameter on the last 3D piece and the uv point that belong to line
/// parameter dPara1, and both last pieces broken there (the second parts
/// become the last pieces). Status: 0; 1 on failure.
int st_BreakLastCurveOf2Array(const Division& zD, Work* pWork, int32_t* piLast, double dPara1, bool bExit,
                              double adUv[3], double adPnt[3]) {
  const Tolerances& zTol = zD.zTol;
  NW_CURVE* const pz3D = pWork->z3D.curves[*piLast];
  NW_CURVE* const pzUv = pWork->zUv.curves[*piLast];
  double t = 0.0, adSurf[3] = {};
  if (ax_MapUVToCurve(dPara1, pzUv, zD.pzSurface, pz3D, &t, adPnt, adSurf) != 0) return 1;
  if (ax_gtptvc(zTol.adCalc, 0, dPara1, pzUv, adUv, nullptr, nullptr) != 0) return 1;
  if (ax_GetDebugLevel() > 5) {
    Trace("(%s) Point On Surface Pnt%d=(%lf,%lf,%lf)", kName, bExit ? 2 : 1, adSurf[0], adSurf[1], adSurf[2]);
    Trace("(%s) Point On Curve   Pnt%d=(%lf,%lf,%lf), Dist=(%lf)", kName, bExit ? 4 : 3, adPnt[0], adPnt[1],
          adPnt[2], Dist(adSurf, adPnt));
  }
  // The pieces keep the parameters of the stretch, so that later crossings
  // still find themselves on the last piece.
  NW_CURVE* apz3D[2] = {};
  NW_CURVE* apzUv[2] = {};
  const int rc3D = nwBrkNb3(zTol.adCalc, t, pz3D, &apz3D[0], &apz3D[1]);
  NwCurvePtr pz3D0(apz3D[0]), pz3D1(apz3D[1]);
  const int rcUv = nwBrkNb3(zTol.adCalc, dPara1, pzUv, &apzUv[0], &apzUv[1]);
  NwCurvePtr pzUv0(apzUv[0]), pzUv1(apzUv[1]);
  if (rc3D != 0 || rcUv != 0) return 1;
  if (df_SetCurveToCurveTable(&pWork->z3D, *piLast + 1, pz3D1.get()) != 0) return 1;
  pz3D1.release();
  if (df_SetCurveToCurveTable(&pWork->zUv, *piLast + 1, pzUv1.get()) != 0) return 1;
  pzUv1.release();
  NwCurvePtr pzOld3D(pWork->z3D.curves[*piLast]), pzOldUv(pWork->zUv.curves[*piLast]);
  pWork->z3D.curves[*piLast] = pz3D0.release();
  pWork->zUv.curves[*piLast] = pzUv0.release();
  ++*piLast;
  return 0;
}

/// The edge parameter of adPoint on the 3D curve of the uvc's edge; an
/// inexact foot is accepted within calculation tolerance 2. Status: 0; 6.
int st_ProjectOntoEdge(const Division& zD, _AX_UVCRV* pzUvc, const double adPoint[3], _AX_EDGE** ppzEdge, double* pdT) {
  NW_CURVE* const pzCurve = st_EdgeCurveOf(pzUvc, ppzEdge);
  double adFoot[3] = {};
  const int rc = pzCurve == nullptr ? 1 : nwN1PtNb(zD.zTol.adCalc, adPoint, pzCurve, pdT, adFoot);
  if (rc == 0) return 0;
  if (rc < 0 && Dist(adFoot, adPoint) <= zD.zTol.adCalc[2]) {
    erClear();
    return 0;
  }
  return Fail(6, "Error in nwN1PtNb().", __LINE__);
}

/// A dividing edge on the last-but-one or given piece: recorded, with the
/// display set, its uvcs appended to the chains and the dividing-uvc list.
int st_MakeHoleEdge(Division* pD, int32_t iPiece, int iCodeEdge, int iCodeFirst, int iCodeSecond,
                    const char* acSecondMessage, _AX_EDGE** ppzEdge) {
  Work& zWork = pD->zWork;
  NW_CURVE* const pz3D = zWork.z3D.curves[iPiece];
  NW_CURVE* const pzUv = zWork.zUv.curves[iPiece];
  if (nwStdKnt(pD->zTol.adCalc, pz3D) != 0 || nwStdKnt(pD->zTol.adCalc, pzUv) != 0)
    return Fail(iCodeEdge, "nwStdKnt", __LINE__);
  _AX_EDGE* pzEdge = nullptr;
  _AX_UVCRV* apzUvc[2] = {};
  if (df_CreateDividingEdge(pD->iDirection, pD->pzTSur, pz3D, pzUv, &pzEdge, &apzUvc[0], &apzUvc[1]) != 0)
    return Fail(iCodeEdge, "df_CreateDividingEdge", __LINE__);
  zWork.vecEdgeIds.push_back(static_cast<int32_t>(IdOf(pzEdge)));
  const DisplaySet& zSet = pD->zDisplay;
  if (st_SetDisplayCurveAttributeOfEdge(pzEdge, zSet.iLayer, zSet.iAttr1, zSet.iAttr2, zSet.iAttr3, zSet.zColor,
                                        zSet.iAttr4) != 0)
    return Fail(95, "st_SetDisplayCurveAttributeOfEdge", __LINE__);
  for (int i = 0; i < 2; ++i) {
    if (df_AddUVcpLoopData(apzUvc[i], zWork.pDividingUvcs) != 0) return Fail(41, "df_AddUVcpLoopData", __LINE__);
  }
  if (df_AddUVcpLoopData(apzUvc[0], zWork.apChain[0]) != 0) return Fail(iCodeFirst, "df_AddUVcpLoopData", __LINE__);
  if (df_AddUVcpLoopData(apzUvc[1], zWork.apChain[1]) != 0) return Fail(iCodeSecond, acSecondMessage, __LINE__);
  *ppzEdge = pzEdge;
  return 0;
}

/// The stretch passes through holes: one dividing edge per piece between
/// them, each hole split between the two chains. Steps of the hole walk.
int st_CutThroughHoles(Division* pD) {
  Work& zWork = pD->zWork;
  DF_INT_PT& zInner = zWork.zInner;
  df_SortIntPnt(&zInner);
  for (int c = 0; c < 2; ++c) {
    df_FreeLoopData(&zWork.apChain[c]);
    if (df_AllocateLoopData(kChainCapacity, &zWork.apChain[c]) != 0) return Fail(63 + c, "df_AllocateLoopData", __LINE__);
  }
  int32_t iLast = 0;
  _AX_VERTEX* pzFrom = pD->apzVertex[0];
  int32_t e = 0;
  while (e < zInner.numpnt) {
    double adUvE[3] = {}, adPntE[3] = {};
    if (st_BreakLastCurveOf2Array(*pD, &zWork, &iLast, zInner.para1[e], false, adUvE, adPntE) != 0)
      return Fail(68, "st_BreakLastCurveOf2Array", __LINE__);
    const int32_t iHole = zInner.ints_loop[e];
    int32_t x = -1;
    for (int32_t j = e + 1; j < zInner.numpnt; ++j) {
      if (zInner.ints_loop[j] == iHole) x = j;
    }
    if (x < 0) return Fail(kAnyOtherStep, "internal error (last_pos is invalid)", __LINE__);
    // The part of the line inside the hole is the piece between entry and exit:
    // its parameters are those of the line, so the exit maps onto it directly.
    double adUvX[3] = {}, adPntX[3] = {};
    if (st_BreakLastCurveOf2Array(*pD, &zWork, &iLast, zInner.para1[x], true, adUvX, adPntX) != 0)
      return Fail(73, "st_BreakLastCurveOf2Array", __LINE__);
    Trace("(%s) wlop_pos=(%ld),last_pos=(%ld)", kName, static_cast<long>(e), static_cast<long>(x));
    Trace("(%s) int_pt.ints_pos[wlop_pos]=(%ld)", kName, static_cast<long>(zInner.ints_pos[e]));
    Trace("(%s) int_pt.ints_pos[last_pos]=(%ld)", kName, static_cast<long>(zInner.ints_pos[x]));

    DF_LOOP_DATA* const pHole = zWork.apLoop[iHole];
    _AX_UVCRV* const pzUvcE = pHole->uv_table[zInner.ints_pos[e]];
    _AX_UVCRV* const pzUvcX = pHole->uv_table[zInner.ints_pos[x]];
    _AX_EDGE* pzEdgeE = nullptr;
    _AX_EDGE* pzEdgeX = nullptr;
    double adT[2] = {};
    if (const int rc = st_ProjectOntoEdge(*pD, pzUvcE, adPntE, &pzEdgeE, &adT[0]); rc != 0) return rc;
    if (const int rc = st_ProjectOntoEdge(*pD, pzUvcX, adPntX, &pzEdgeX, &adT[1]); rc != 0) return rc;
    Trace("(%s) tval_tb=(%lf,%lf)", kName, adT[0], adT[1]);
    if (pzUvcE == pzUvcX) {
      if (adT[0] > adT[1]) std::swap(adT[0], adT[1]);
      _AX_EDGE* pzWork = pzEdgeE;
      if (ax_brkedg3(&pzWork, 2, adT, pD->zTol.adCalc[1], pD->iBreakOption, nullptr, nullptr) > 0)
        return Fail(77, "ax_brkedg3", __LINE__);
    } else {
      _AX_EDGE* pzWork = pzEdgeE;
      if (ax_brkedg3(&pzWork, 1, &adT[0], pD->zTol.adCalc[1], pD->iBreakOption, nullptr, nullptr) > 0)
        return Fail(79, "ax_brkedg3", __LINE__);
      pzWork = pzEdgeX;
      if (ax_brkedg3(&pzWork, 1, &adT[1], pD->zTol.adCalc[1], pD->iBreakOption, nullptr, nullptr) > 0)
        return Fail(79, "ax_brkedg3", __LINE__);
    }

    // The piece before the hole is the one before the two just made.
    _AX_EDGE* pzEdge = nullptr;
    if (const int rc = st_MakeHoleEdge(pD, iLast - 2, 82, 83, 84, "df_AddUVcpLoopData", &pzEdge); rc != 0) return rc;
    const int32_t iEdgeId = zWork.vecEdgeIds.back();
    if (st_RebuildUvcTable(pD->zTol, pHole) != 0) {
      st_ForceToRemveEdge(iEdgeId);
      return Fail(kAnyOtherStep, "df_CreateUvCurveTableInLoop", __LINE__);
    }
    _AX_VERTEX* apzHoleVertex[2] = {};
    if (df_SeparateLoop(1, pD->iDirection, pD->bStrict, adPntE, adUvE, adPntX, adUvX, pHole, &zWork.apChain[0],
                        &zWork.apChain[1], apzHoleVertex) != 0) {
      st_ForceToRemveEdge(iEdgeId);
      return Fail(86, "df_SeparateLoop", __LINE__);
    }
    pHole->nint = -pHole->nint;
    if (ax_AttachVertexToEdge(pzEdge, pzFrom, apzHoleVertex[0]) != 0) return Fail(87, "ax_AttachVertexToEdge", __LINE__);
    pzFrom = apzHoleVertex[1];
    e = x + 1;
  }
  _AX_EDGE* pzEdge = nullptr;
  if (const int rc = st_MakeHoleEdge(pD, iLast, 88, 89, 9, "Error in df_AddUVcpLoopData().", &pzEdge); rc != 0) return rc;
  if (ax_AttachVertexToEdge(pzEdge, pzFrom, pD->apzVertex[1]) != 0) return Fail(91, "ax_AttachVertexToEdge", __LINE__);
  if (pD->iDirection == 1) {
    ReverseLoopData(OuterOf(zWork, 0));
    ReverseLoopData(zWork.apChain[1]);
  } else {
    ReverseLoopData(OuterOf(zWork, 1));
    ReverseLoopData(zWork.apChain[0]);
  }
  for (int f = 0; f < 2; ++f) {
    if (st_AddUvcsToLoopData(zWork.apChain[f]->numuvc, zWork.apChain[f]->uv_table, OuterOf(zWork, f)) != 0)
      return Fail(92 + f, "st_AddUvcsToLoopData", __LINE__);
  }
  return 0;
}

/// The stretch passes through no hole: one dividing edge along it (none when
/// it collapses to a point, whose two vertices are merged).
int st_MakeSingleEdge(Division* pD) {
  Work& zWork = pD->zWork;
  if (pD->bCollapsed) {
    _AX_VERTEX* pzOther = pD->apzVertex[1];
    if (ax_mrgvtx(pD->apzVertex[0], &pzOther) != 0) return Fail(22, "Error in ax_mrgvtx", __LINE__);
    pD->apzVertex[1] = pD->apzVertex[0];
  } else {
    // A stretch that is exactly a line or a circle becomes that exact curve,
    // and the edge gets its type; a failed recognition keeps the stretch.
    constexpr int32_t kGeneralCurve = 0;
    constexpr int32_t kRationalUnknown = -1;
    int32_t iCurveType = kGeneralCurve;
    int32_t iRational = kRationalUnknown;
    NW_CURVE* pzExact = nullptr;
    const int iVerdict = gm_CheckUnKnownCurve(pD->zTol.adCalc, zWork.z3D.curves[0], &pzExact);
    if (iVerdict > 0 && iVerdict != 2) ax_ReportCalleeError(kName, iVerdict, "gm_CheckUnKnownCurve", kSrc, __LINE__);
    const bool bRecognised = iVerdict == 0 && pzExact != nullptr;
    if (bRecognised) {
      const NwCurvePtr pzOld(zWork.z3D.curves[0]);
      zWork.z3D.curves[0] = pzExact;
      if (ax_GetNbcType(pzExact, &iCurveType) != 0) iCurveType = kGeneralCurve;
    }
    // Equal weights make a rational stretch a polynomial one; a failure keeps
    // the stretch as it is.
    int32_t bPolynomial = 0;
    NW_CURVE* pzPolynomial = nullptr;
    if (const int rc = gm_UnrationalizeNbcWithSameWeights(pD->zTol.adCalc, zWork.z3D.curves[0], &bPolynomial,
                                                          &pzPolynomial);
        rc != 0)
      ax_ReportCalleeError(kName, rc, "gm_UnrationalizeNbcWithSameWeights", kSrc, __LINE__);
    if (bPolynomial != 0) {
      const NwCurvePtr pzOld(zWork.z3D.curves[0]);
      zWork.z3D.curves[0] = pzPolynomial;
    }
    NW_CURVE* const pz3D = zWork.z3D.curves[0];
    NW_CURVE* const pzUv = zWork.zUv.curves[0];
    // Read from the curve the edge takes: a polynomial copy is no longer rational.
    if (bRecognised && ac_GetNbcRational(pz3D, &iRational) != 0) iRational = kRationalUnknown;
    constexpr int32_t kPlanarUnknown = -1;
    int iMaxId = 0;
    if (ax_mxegid2(&iMaxId) != 0) return Fail(54, "ax_mxegid2", __LINE__);
    const DisplaySet& zSet = pD->zDisplay;
    _AX_EDGE* pzEdge = nullptr;
    if (ax_addedg(iMaxId + 1, zSet.iLayer, zSet.iAttr1, zSet.iAttr2, &zSet.zColor, zSet.iAttr3, zSet.iAttr4,
                  iCurveType, 0, zWork.bClosed, kPlanarUnknown, iRational, 0, 0, 0, nullptr, nullptr, pz3D,
                  &pzEdge) != 0)
      return Fail(54, "ax_addedg", __LINE__);
    zWork.iSingleEdgeId = static_cast<int32_t>(IdOf(pzEdge));
    if (ax_AttachVertexToEdge(pzEdge, pD->apzVertex[0], pD->apzVertex[1]) != 0)
      return Fail(55, "ax_AttachVertexToEdge", __LINE__);
    for (int f = 0; f < 2; ++f) {
      if (st_AvoidUvcExceedSurfParam(pD->pzSurface, pzUv) != 0) return Fail(f == 0 ? 56 : 58, "st_AvoidUvcExceedSurfParam", __LINE__);
      const int32_t iFlag = (pD->iDirection == 1) == (f == 0) ? 1 : -1;
      _AX_UVCRV* pzUvc = nullptr;
      if (st_CreateUvcFromGeometry(pD->pzTSur, pzEdge, pzUv, iFlag, &pzUvc) != 0 ||
          df_AddUVcpLoopData(pzUvc, OuterOf(zWork, f)) != 0)
        return Fail(f == 0 ? 56 : 58, "st_CreateUvcFromGeometry", __LINE__);
      if (df_AddUVcpLoopData(pzUvc, zWork.pDividingUvcs) != 0) return Fail(41, "df_AddUVcpLoopData", __LINE__);
      if (pD->iDirection == (f == 0 ? 1 : 2)) ReverseLoopData(OuterOf(zWork, f));
    }
    return 0;
  }
  if (pD->iDirection == 1) ReverseLoopData(OuterOf(zWork, 0));
  if (pD->iDirection == 2) ReverseLoopData(OuterOf(zWork, 1));
  return 0;
}

/// The holes the stretch crosses. Status: 0 (*pbCrossed 1 when any); 15.
int st_FindInnerCrossings(Division* pD, int32_t* pbCrossed) {
  Work& zWork = pD->zWork;
  *pbCrossed = 0;
  if (df_InitIntPt(&zWork.zInner) != 0) return Fail(103, "df_InitIntPt", __LINE__);
  if (pD->bCollapsed) return 0;
  for (int32_t i = 1; i < zWork.nLoop; ++i) {
    DF_LOOP_DATA* const pLoop = zWork.apLoop[i];
    const int32_t nBefore = zWork.zInner.numpnt;
    if (df_CalUvIntersection2(zWork.zUv.curves[0], pLoop->numuvc, pLoop->uv_table, i, 0, nullptr, &pLoop->nint,
                              &zWork.zInner) != 0)
      return Fail(15, "Error in df_CalUvIntersection().", __LINE__);
    Trace("(%s) Inner[%ld] int_inner_pt.numpnt = (%ld)", kName, static_cast<long>(i),
          static_cast<long>(zWork.zInner.numpnt));
    if (pLoop->nint == 1) {
      // A touch does not cut the hole: it stays whole, and its lone crossing
      // leaves the table so that the hole walk never meets it.
      pLoop->nint = 0;
      zWork.zInner.numpnt = nBefore;
    }
    if (pLoop->nint >= 3) pD->bCountFlag = 1;
  }
  *pbCrossed = zWork.zInner.numpnt > 0 ? 1 : 0;
  return 0;
}

/// Inner loops, strict test, the two new faces, attributes and the old face.
int st_Finish(Division* pD) {
  Work& zWork = pD->zWork;
  if (st_AppendInnerLoopDataToFaceData(zWork.apFaceData, zWork.nLoop, zWork.apLoop) != 0)
    return Fail(kAnyOtherStep, "st_AppendInnerLoopDataToFaceData", __LINE__);
  if (pD->bStrict != 0) {
    for (int f = 0; f < 2; ++f) {
      int32_t bAttached = 0;
      if (st_IsInnerLoopAttachedToOuterLoop(zWork.pzIsoCopy.get(), zWork.apFaceData[f], &bAttached) != 0) {
        ax_ReportCalleeError(kName, kAnyOtherStep, "st_IsInnerLoopAttachedToOuterLoop", kSrc, __LINE__);
        erClear();
        continue;
      }
      if (bAttached != 0) return Fail(101, "Inner loop is very near to the dividing edge(s)", __LINE__);
    }
  }
  const int32_t nShell = static_cast<int32_t>(zWork.vecShell.size());
  for (int f = 0; f < 2; ++f) {
    if (df_CreateDevidedFace2(zWork.apFaceData[f], pD->pzFace, nShell, zWork.vecShell.data(),
                              zWork.vecShellDir.data(), pD->pzTSur, &pD->apzNewFace[f]) != 0) {
      // One new face alone would lie over the old one in its shells.
      if (f == 1) ax_delfac(1, pD->apzNewFace[0]);
      pD->apzNewFace[0] = nullptr;
      pD->apzNewFace[1] = nullptr;
      return Fail(94, "df_CreateDevidedFace2", __LINE__);
    }
    Trace("Divided Face(%ld) index=(%ld)", static_cast<long>(f), IdOf(pD->apzNewFace[f]));
  }
  // The new faces carry copies of the dividing uvcs.
  st_DeleteAllUvcsInLoopData(zWork.pDividingUvcs);
  zWork.pDividingUvcs->numuvc = 0;
  for (_AX_FACE* pzNew : pD->apzNewFace) {
    if (ax_CopyNonAssemblyAttribute(pD->pzFace, pzNew) != 0)
      ax_ReportCalleeError(kName, kAnyOtherStep, "ax_CopyNonAssemblyAttribute", kSrc, __LINE__);
  }
  if (ax_dlfcal(0, pD->pzFace) != 0) return Fail(47, "ax_dlfcal", __LINE__);
  return 0;
}

/// The division after the outputs were checked; the faces and the count are
/// written by the caller on success only.
int st_Divide(Division* pD, int32_t* piCount) {
  if (const int rc = st_Prepare(pD); rc != 0) return rc;
  if (const int rc = st_FindStretch(pD); rc != 0) return rc;
  if (const int rc = st_BreakOuterEdges(pD); rc != 0) return rc;
  if (const int rc = st_SeparateOuterLoop(pD); rc != 0) return rc;
  int32_t bCrossed = 0;
  if (const int rc = st_FindInnerCrossings(pD, &bCrossed); rc != 0) return rc;
  const int rc = bCrossed != 0 ? st_CutThroughHoles(pD) : st_MakeSingleEdge(pD);
  if (rc != 0) return rc;
  if (const int rcEnd = st_Finish(pD); rcEnd != 0) return rcEnd;
  *piCount = 1 + pD->bCountFlag;
  return 0;
}
}  // namespace df_DivideFaceAtParameter_cpp

int df_DivideFaceByParameter3(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t iBreakOption, int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                              int32_t* pbUvFailure, int32_t* pbUnsuitable) {
  using namespace df_DivideFaceAtParameter_cpp;
  try {
    if (piCount == nullptr || ppzFace1 == nullptr || ppzFace2 == nullptr) return Fail(1, "NULL input", __LINE__);
    *ppzFace1 = nullptr;
    *ppzFace2 = nullptr;
    if (pbUvFailure != nullptr) *pbUvFailure = 0;
    if (pbUnsuitable != nullptr) *pbUnsuitable = 0;
    char acText[256];
    const long iFaceId = IdOf(pzFace);
    if (ax_GetDebugLevel() > 5) {
      std::snprintf(acText, sizeof(acText), "(%s) ***** Start to Divide ***** index =(%ld)", kName, iFaceId);
      ax_ShowMessageString(1, 6, acText);
    }
    int32_t iCount = 0;
    int rc = 0;
    _AX_FACE* apzNew[2] = {};
    {
      Division zDivision;
      zDivision.pzFace = pzFace;
      zDivision.iDirection = iDirection;
      zDivision.dParameter = dParameter;
      zDivision.bStrict = bStrict;
      zDivision.iBreakOption = iBreakOption;
      zDivision.pbUvFailure = pbUvFailure;
      zDivision.pbUnsuitable = pbUnsuitable;
      rc = st_Divide(&zDivision, &iCount);
      if (rc == 0) {
        apzNew[0] = zDivision.apzNewFace[0];
        apzNew[1] = zDivision.apzNewFace[1];
      }
    }
    if (ax_GetDebugLevel() > 1) {
      std::snprintf(acText, sizeof(acText),
                    "(%s) Face index=(%ld)->(%ld,%ld),dir=(%ld),par=(%lf),END rc=(%ld)"
                    "*************************************",
                    kName, iFaceId, IdOf(apzNew[0]), IdOf(apzNew[1]), static_cast<long>(iDirection), dParameter,
                    static_cast<long>(rc));
      ax_ShowMessageString(1, 2, acText);
    }
    if (rc != 0) return rc;
    *piCount = iCount;
    *ppzFace1 = apzNew[0];
    *ppzFace2 = apzNew[1];
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int df_DivideFaceAtParameter(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t* piCount,
                             _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceByParameter3(pzFace, iDirection, dParameter, 0, 0, piCount, ppzFace1, ppzFace2, nullptr,
                                   nullptr);
}

int df_DivideFaceAtParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceByParameter3(pzFace, iDirection, dParameter, bStrict, 0, piCount, ppzFace1, ppzFace2, nullptr,
                                   nullptr);
}

int df_DivideFaceByParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2) {
  return df_DivideFaceAtParameter2(pzFace, iDirection, dParameter, bStrict, piCount, ppzFace1, ppzFace2);
}
