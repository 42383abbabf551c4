// Degenerate edges at the poles of a surface: created where the loops of the
// faces on a trimmed surface pass a pole, or cleaned when left over or doubled.
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_CurveEval.h"
#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_mrgvtx.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_clcvln.h"
#include "zuk_geometry/ax_gtcvep.h"
#include "zuk_geometry/gm_CheckNbcOpnCls.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_CheckNbfPole.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"
#include "zuk_geometry/gm_GetSurfParamRange.h"
#include "zuk_geometry/mcchkbnd.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_GetUvValue.h"
#include "zuk_uv/ax_InsertDegenEdge.h"

namespace ax_CreateDgnCrvOnSurface_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CreateDgnCrvOnSurface";
constexpr int kTSurFaceList = 2;
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;
constexpr int kBodyFaceList = 12;
constexpr int kBodyTSurList = 10;
constexpr int kBodyLoopList = 11;
/// Loop type whose degenerate uvcs without a boundary flag are kept.
constexpr int32_t kProtectedLoopType = 2;

/// Whether the body still holds an element of the kind with the id; elements
/// deleted on the way are found again only this way. A failed lookup is
/// expected and leaves no error record.
bool StillInBody(_AX_BODY* pzBody, int iListType, int iId, const void* pElement) {
  void* pFound = nullptr;
  if (pzBody == nullptr || ax_FindElementById(pzBody, iListType, iId, &pFound) != 0) {
    erClear();
    return false;
  }
  return pFound == pElement;
}

int Report(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

bool IsDegenerate(_AX_UVCRV* pzUvc) {
  int32_t bDegen = 0;
  if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_CheckUvcDegen", kSrc, __LINE__);
  return bDegen != 0;
}

/// The pole flag of one direction of pzSurface, decided from its degenerate
/// boundaries and stored on the record.
int st_CheckDgnOfSurface(const double adTol[3], int32_t iDir, NF_SURFACE* pzSurface, int32_t* piPole) {
  const int rc = gr_CheckDgnOfNbf(adTol, iDir, pzSurface, piPole);
  if (rc != 0) return Report("ax_CheckDgnOfSurface", rc, "ax_CheckDgnOfNbf", __LINE__);
  const int rcSet = ac_SetNbfPoleFlag(pzSurface, iDir, *piPole);
  if (rcSet != 0) return Report("ax_CheckDgnOfSurface", rcSet, "ac_SetNbfPoleFlag", __LINE__);
  return 0;
}

/// The pole and closure flags of pzSurface, decided where still unknown. In
/// create mode a u pole is only looked for on a surface closed in v and a v
/// pole only on one closed in u; elsewhere an unknown flag counts as no pole.
int st_GetNbfFlags(const double adTol[3], NF_SURFACE* pzSurface, int32_t bCreate, int32_t* piPoleU,
                   int32_t* piPoleV, int32_t* piClosedU, int32_t* piClosedV) {
  constexpr const char* kName = "st_GetNbfFlags";
  double dModelTol = 0.0;
  if (const int rc = ax_GetTolByIndex(0, &dModelTol); rc != 0) return Report(kName, rc, "ax_GetTolByIndex", __LINE__);
  int32_t aiClosed[2] = {-1, -1};
  for (int32_t d = 0; d < 2; ++d) {
    if (const int rc = ac_GetNbfOpnCls(pzSurface, d, &aiClosed[d]); rc != 0)
      return Report(kName, rc, "ac_GetNbfOpnCls", __LINE__);
  }
  if (aiClosed[0] == -1 || aiClosed[1] == -1) {
    const double adClsTol[3] = {dModelTol, adTol[1], adTol[2]};
    if (const int rc = gm_CheckNbfOpnCls(adClsTol, adTol[2], pzSurface, &aiClosed[0], &aiClosed[1]); rc != 0)
      return Report(kName, rc, "gm_SetNbfCloseFlag", __LINE__);
  }
  int32_t aiPole[2] = {-1, -1};
  bool bComputed = false;
  for (int32_t d = 0; d < 2; ++d) {
    if (const int rc = ac_GetNbfPoleFlag(pzSurface, d, &aiPole[d]); rc != 0)
      return Report(kName, rc, "ac_GetNbfPoleFlag", __LINE__);
    if (aiPole[d] != -1) continue;
    if (bCreate != 0 && aiClosed[1 - d] == 0) {
      aiPole[d] = 0;
      continue;
    }
    const double adDgnTol[3] = {adTol[0], adTol[1], dModelTol};
    if (const int rc = st_CheckDgnOfSurface(adDgnTol, d, pzSurface, &aiPole[d]); rc != 0)
      return Report(kName, rc, "ax_CheckDgnOfSurface", __LINE__);
    bComputed = bComputed || aiPole[d] != 0;
  }
  if (bComputed) {
    if (const int rc = gm_MaintainDegenCpt(adTol, aiPole[0], aiPole[1], pzSurface); rc != 0)
      return Report(kName, rc, "gm_MaintainDegenCpt", __LINE__);
  }
  *piPoleU = aiPole[0];
  *piPoleV = aiPole[1];
  *piClosedU = aiClosed[0];
  *piClosedV = aiClosed[1];
  return 0;
}

/// The uvcs of a loop in loop order, in a block the holder frees.
struct UvcList {
  int n = 0;
  void** ap = nullptr;
  ~UvcList() { ax_free(&ap); }
  _AX_UVCRV* operator[](int i) const { return static_cast<_AX_UVCRV*>(ap[i]); }
};

/// Removes the two uses of a degenerate seam edge on a closed surface: a
/// degenerate uvc whose predecessor is a degenerate uvc of the same edge.
int st_CleanDegenSeamInFace(const double adTol[3], _AX_FACE* pzFace) {
  constexpr const char* kName = "st_CleanDegenSeamInFace";
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
    erClear();  // a face without an outer loop has no seam to clean
    return 0;
  }
  NF_SURFACE* pzSurface = nullptr;
  if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
    return Report(kName, 2, "ax_GetFaceSurfGeometryPtr", __LINE__);
  int32_t iClosedU = 0, iClosedV = 0;
  if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iClosedU, &iClosedV) != 0)
    return Report(kName, 3, "gm_CheckNbfOpnCls", __LINE__);
  if (iClosedU == 0 && iClosedV == 0) return 0;
  UvcList zUvcs;
  if (ax_GetAllUvcInLoop(pzLoop, &zUvcs.n, &zUvcs.ap) != 0) return Report(kName, 4, "ax_GetAllUvcInLoop", __LINE__);
  std::set<_AX_UVCRV*> setDeleted;
  for (int i = 0; i < zUvcs.n; ++i) {
    _AX_UVCRV* const pzUvc = zUvcs[i];
    if (setDeleted.count(pzUvc) != 0 || !IsDegenerate(pzUvc)) continue;
    _AX_UVCRV* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
      return Report(kName, 10, "ax_GetUvcPrevInLoop", __LINE__);
    if (!IsDegenerate(pzPrev)) continue;
    _AX_EDGE* pzEdge = nullptr;
    _AX_EDGE* pzPrevEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0)
      return Report(kName, 11, "ax_GetUvcEdge", __LINE__);
    if (pzEdge != pzPrevEdge) continue;
    if (ax_deluvc(1, pzUvc) != 0) return Report(kName, 12, "ax_deluvc", __LINE__);
    setDeleted.insert(pzUvc);
    if (pzPrev != pzUvc) {
      if (ax_deluvc(1, pzPrev) != 0) return Report(kName, 13, "ax_deluvc", __LINE__);
      setDeleted.insert(pzPrev);
    }
  }
  int nLeft = 0;
  if (ax_GetAllUvcInLoop(pzLoop, &nLeft, nullptr) != 0) return Report(kName, 21, "ax_GetAllUvcInLoop", __LINE__);
  if (nLeft == 0 && ax_dellop(1, pzLoop) != 0) return Report(kName, 22, "ax_dellop", __LINE__);
  return 0;
}

/// Deletes degenerate uvcs without a pole side, then the first of every two
/// consecutive degenerate uvcs.
int st_CleanLoop(void* pLoop) {
  constexpr const char* kName = "st_CleanLoop";
  try {
    _AX_LOOP* const pzLoop = static_cast<_AX_LOOP*>(pLoop);
    int iId = 0;
    if (ax_getidx(pzLoop, &iId) != 0) return Report(kName, 1, "ax_getidx", __LINE__);
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzLoop, &pzBody) != 0) return Report(kName, 1, "ax_GetElementBody", __LINE__);
    int iType = 0;
    if (ax_GetLoopType(pzLoop, &iType) != 0) return Report(kName, 2, "ax_GetLoopType", __LINE__);
    {
      UvcList zUvcs;
      if (ax_GetAllUvcInLoop(pzLoop, &zUvcs.n, &zUvcs.ap) != 0) return Report(kName, 11, "ax_GetAllUvcInLoop", __LINE__);
      for (int i = 0; i < zUvcs.n; ++i) {
        if (!IsDegenerate(zUvcs[i])) continue;
        int iFlag = 0;
        if (ax_GetUvcBndFlag(zUvcs[i], &iFlag) != 0) return Report(kName, 12, "ax_GetUvcBndFlag", __LINE__);
        if (iFlag != 0 && (iFlag != -1 || iType == kProtectedLoopType)) continue;
        if (ax_DeleteUvc3(0, 1, 0, zUvcs[i]) != 0) return Report(kName, 13, "ax_DeleteUvc3", __LINE__);
      }
    }
    if (!StillInBody(pzBody, kBodyLoopList, iId, pLoop)) return 0;  // the loop went with its last uvc
    UvcList zUvcs;
    if (ax_GetAllUvcInLoop(pzLoop, &zUvcs.n, &zUvcs.ap) != 0) return Report(kName, 20, "ax_GetAllUvcInLoop", __LINE__);
    // Walked in loop order over a snapshot: of each pair of neighbours that
    // are both degenerate the first goes, and the second is compared with its
    // own successor next.
    std::set<_AX_UVCRV*> setDeleted;
    for (int i = 0; i < zUvcs.n && zUvcs.n - static_cast<int>(setDeleted.size()) > 1; ++i) {
      _AX_UVCRV* const pzUvc = zUvcs[i];
      _AX_UVCRV* pzNext = nullptr;
      if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return Report(kName, 20, "ax_GetUvcNextInLoop", __LINE__);
      if (pzNext == pzUvc || !IsDegenerate(pzUvc) || !IsDegenerate(pzNext)) continue;
      if (ax_deluv2(1, 1, pzUvc) != 0) return Report(kName, 20, "ax_deluv2", __LINE__);
      setDeleted.insert(pzUvc);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_CleanLoopStep(void* pLoop, void* /*pData*/) { return st_CleanLoop(pLoop); }

int st_CleanFace(const double adTol[3], _AX_FACE* pzFace) {
  constexpr const char* kName = "st_CleanFace";
  if (st_CleanDegenSeamInFace(adTol, pzFace) != 0) return Report(kName, 11, "st_CleanDegenSeamInFace", __LINE__);
  if (st_DoForAllWithDataByTableCheckPB(pzFace, kFaceLoopList, 0, &st_CleanLoopStep, kAxDoForAllIgnoreError, nullptr,
                                        0, 0) != 0)
    return Report(kName, 12, "ax_DoForAllByTableCheck", __LINE__);
  return 0;
}

struct CleanData {
  const double* adTol;
};

int st_CleanFaceStep(void* pFace, void* pData) {
  return st_CleanFace(static_cast<CleanData*>(pData)->adTol, static_cast<_AX_FACE*>(pFace));
}

/// What every face on the trimmed surface is handed: the calculation
/// tolerances, the mode, the closure state and the pole list of the surface.
struct PoleRecord {
  double adTol[3] = {0.0, 0.0, 0.0};
  int32_t bCreate = 1;
  int32_t iClosedU = 0;
  int32_t iClosedV = 0;
  int32_t nPole = 0;
  int32_t aiFlag[4] = {0, 0, 0, 0};
  double adPoint[4][3] = {};
};

/// The surface a loop lies on, with the pole flags stored on it.
struct RelatedSurface {
  NF_SURFACE* pzSurface = nullptr;
  int32_t iPoleU = -1;
  int32_t iPoleV = -1;
};

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

bool HasUvGeometry(_AX_UVCRV* pzUvc) {
  int iStatus = 0;
  if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcGeomStatus", kSrc, __LINE__);
  return iStatus == 1 || iStatus == 2;
}

_AX_UVCRV* PrevInLoop(_AX_UVCRV* pzUvc) {
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcPrevInLoop", kSrc, __LINE__);
  return pzPrev;
}

_AX_UVCRV* NextInLoop(_AX_UVCRV* pzUvc) {
  _AX_UVCRV* pzNext = nullptr;
  if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcNextInLoop", kSrc, __LINE__);
  return pzNext;
}

_AX_CURVE* CurveOfUvc(_AX_UVCRV* pzUvc) {
  _AX_EDGE* pzEdge = nullptr;
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetEdgeCurve", kSrc, __LINE__);
  return pzCurve;
}

int32_t DirectionOf(_AX_UVCRV* pzUvc) {
  int iDir = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcDirectionFlag", kSrc, __LINE__);
  return iDir;
}

/// The 3D point of the uvc's edge curve at the uvc's start (bEnd false) or
/// end in loop order.
void CurveTerminal(_AX_UVCRV* pzUvc, bool bEnd, double adOut[3]) {
  double adStart[3], adEnd[3];
  if (ax_gtcvep(CurveOfUvc(pzUvc), adStart, adEnd) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_gtcvep", kSrc, __LINE__);
  const bool bCurveEnd = (DirectionOf(pzUvc) == -1) != bEnd;
  std::copy_n(bCurveEnd ? adEnd : adStart, 3, adOut);
}

/// The UV curves of a loop in loop order, kept as handles.
std::vector<_AX_UVCRV*> UvcsOfLoop(_AX_LOOP* pzLoop) {
  UvcList zList;
  if (ax_GetAllUvcInLoop(pzLoop, &zList.n, &zList.ap) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetAllUvcInLoop", kSrc, __LINE__);
  std::vector<_AX_UVCRV*> vec;
  for (int i = 0; i < zList.n; ++i) vec.push_back(zList[i]);
  return vec;
}

/// Sets the degenerate flag of a curve, merges its end vertex into its start
/// vertex and, given a pole point, moves the merged vertex onto it.
int st_SetCurveAsDegen(_AX_CURVE* pzCurve, const double* adPolePoint) {
  constexpr const char* kName = "st_SetCurveAsDegen";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0 || pzEdge == nullptr) return Report(kName, 11, "ax_GetCurveEdge", __LINE__);
  _AX_VERTEX* pzStart = nullptr;
  _AX_VERTEX* pzEnd = nullptr;
  if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
    return Report(kName, 12, "ax_GetEdgeStartVertex", __LINE__);
  if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0 || pzEnd == nullptr) return Report(kName, 13, "ax_GetEdgeEndVertex", __LINE__);
  if (ax_SetCurveDegenFlag(pzCurve, 1) != 0) return Report(kName, 21, "ax_SetCurveDegenFlag", __LINE__);
  if (ax_mrgvtx(pzStart, &pzEnd) != 0) return Report(kName, 22, "ax_mrgvtx", __LINE__);
  if (adPolePoint != nullptr && ax_ReplaceVertexGeometry(pzStart, adPolePoint) != 0)
    return Report(kName, 23, "ax_ReplaceVertexGeometry", __LINE__);
  return 0;
}

/// Deletes the uses of pzUvc's edge that lie in another loop than pzUvc's.
int st_RemoveEdgeFromOtherLoop(_AX_UVCRV* pzUvc) {
  constexpr const char* kName = "st_RemoveEdgeFromOtherLoop";
  _AX_EDGE* pzEdge = nullptr;
  _AX_LOOP* pzLoop = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
    return Report(kName, 1, "ax_GetUvcEdge", __LINE__);
  int n = 0;
  _AX_UVCRV** ap = nullptr;
  if (ax_GetEdgeAllUvc(pzEdge, &n, &ap) != 0) return Report(kName, 2, "ax_GetEdgeAllUvc", __LINE__);
  const std::vector<_AX_UVCRV*> vecUse(ap, ap + n);
  ax_free(&ap);
  for (_AX_UVCRV* pzUse : vecUse) {
    _AX_LOOP* pzUseLoop = nullptr;
    if (ax_GetUvcLoop(pzUse, &pzUseLoop) != 0) return Report(kName, 3, "ax_GetUvcLoop", __LINE__);
    if (pzUseLoop == pzLoop) continue;
    if (ax_deluvc(1, pzUse) != 0) return Report(kName, 4, "ax_deluvc", __LINE__);
  }
  return 0;
}

/// Whether pzUvc and its predecessor both reach the pole: their UV ends map
/// onto the pole point, and their edge curves end at it or at the vertex.
int st_IsUvcAndEdgeTermOnSurfDegen(const PoleRecord& zRec, const RelatedSurface& zSurf, double d, const double adVertex[3],
                                   _AX_UVCRV* pzUvc, const double adPole[3], bool* pbOnPole) {
  constexpr const char* kName = "st_IsUvcAndEdgeTermOnSurfDegen";
  *pbOnPole = false;
  _AX_UVCRV* const pzPrev = PrevInLoop(pzUvc);
  if (!HasUvGeometry(pzUvc) || !HasUvGeometry(pzPrev)) return 0;
  double adRange[4] = {0.0, 0.0, 0.0, 0.0};
  if (gm_GetSurfParamRange(zSurf.pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
    return Report(kName, 1, "gm_GetSurfParamRange", __LINE__);
  const double dSlack = zRec.adTol[1];
  for (const auto& [pzOne, iTerminal] : {std::pair{pzUvc, 0}, std::pair{pzPrev, 1}}) {
    double adUv[2] = {0.0, 0.0};
    if (ax_GetUvValue(pzOne, iTerminal, &adUv[0], &adUv[1]) != 0) return Report(kName, 2, "ax_GetUvValue", __LINE__);
    for (int k = 0; k < 2; ++k) {
      const double dMin = adRange[2 * k], dMax = adRange[2 * k + 1];
      if (adUv[k] < dMin - dSlack || adUv[k] > dMax + dSlack) return 0;
      adUv[k] = std::clamp(adUv[k], dMin, dMax);
    }
    double adOnSurface[3];
    if (nfSfVect(zSurf.pzSurface, adUv[0], adUv[1], 0, adOnSurface, nullptr, nullptr) != 0)
      return Report(kName, 3, "nfSfVect", __LINE__);
    if (Distance(adOnSurface, adPole) > d) return 0;
  }
  double adEv[3], adEp[3];
  CurveTerminal(pzUvc, false, adEv);
  CurveTerminal(pzPrev, true, adEp);
  if (Distance(adEv, adEp) > d) {
    // One edge may end at the pole and the other at the vertex beside it.
    auto bReaches = [&](const double adNear[3], const double adOther[3]) {
      return Distance(adNear, adPole) <= d && Distance(adOther, adPole) <= 100.0 * d && Distance(adOther, adVertex) <= d;
    };
    if (!bReaches(adEv, adEp) && !bReaches(adEp, adEv)) return 0;
  }
  *pbOnPole = true;
  return 0;
}

/// Whether pzUvc runs away from the pole side named by iPoleFlag, so that a
/// degenerate edge before it closes the loop along that side. Without 2D
/// geometry the edge's points are projected onto pzSurface under adTol.
int st_CheckNeighbour(const double adTol[3], NF_SURFACE* pzSurface, _AX_UVCRV* pzUvc, int32_t iPoleFlag,
                      bool* pbAgree) {
  constexpr const char* kName = "st_CheckNeighbour";
  *pbAgree = true;
  double adP0[2], adP1[2];
  if (HasUvGeometry(pzUvc)) {
    if (ax_GetUvValue(pzUvc, 0, &adP0[0], &adP0[1]) != 0 || ax_GetUvValue(pzUvc, 1, &adP1[0], &adP1[1]) != 0)
      return Report(kName, 1, "ax_GetUvValue", __LINE__);
  } else {
    // Without 2D geometry the images of two inner points of the edge stand for
    // its ends: the ends themselves may sit on the pole, whose parameters are
    // not unique.
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(CurveOfUvc(pzUvc), &pzGeometry) != 0 || pzGeometry == nullptr)
      return Report(kName, 2, "ax_GetCurveGeometryPtr", __LINE__);
    double a = 0.0, b = 0.0;
    if (ac_GetNbcParamRange(pzGeometry, &a, &b) != 0) return Report(kName, 3, "ac_GetNbcParamRange", __LINE__);
    const double dNineTenths = DirectionOf(pzUvc) == -1 ? a + 0.1 * (b - a) : a + 0.9 * (b - a);
    const double adParam[2] = {dNineTenths, 0.5 * (a + b)};
    double* const apOut[2] = {adP0, adP1};
    const NfTolRestore zRestore;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, adTol[2]) != 0) return Report(kName, 4, "nfSetTol", __LINE__);
    for (int k = 0; k < 2; ++k) {
      double adPoint[3];
      if (nwGtPtVc(adPair, 0, adParam[k], pzGeometry, adPoint, nullptr, nullptr) != 0)
        return Report(kName, 5, "nwGtPtVc", __LINE__);
      if (nfSfPrp0(pzSurface, adPoint, nullptr, &apOut[k][0], &apOut[k][1], nullptr, nullptr) > 0)
        return Report(kName, 6, "nfSfPrp0", __LINE__);
    }
  }
  switch (iPoleFlag) {
    case 1: case 11: *pbAgree = adP0[1] <= adP1[1]; break;
    case 2: case 12: *pbAgree = adP1[1] <= adP0[1]; break;
    case 3: case 13: *pbAgree = adP0[0] <= adP1[0]; break;
    case 4: case 14: *pbAgree = adP1[0] <= adP0[0]; break;
    default: break;
  }
  return 0;
}

/// The pole nearest to the first control point of the uvc's edge curve:
/// index -1 and distance 1e16 without poles.
int st_SelectBoundaryFlag(const PoleRecord& zRec, _AX_UVCRV* pzUvc, int* piIndex, double* pdDistance) {
  constexpr const char* kName = "st_SelectBoundaryFlag";
  *piIndex = -1;
  *pdDistance = 1e16;
  NW_CURVE* pzGeometry = nullptr;
  if (ax_GetCurveGeometryPtr(CurveOfUvc(pzUvc), &pzGeometry) != 0 || pzGeometry == nullptr)
    return Report(kName, 1, "ax_GetCurveGeometryPtr", __LINE__);
  double adFirst[3];
  if (ac_GetNbcCptOrd(zRec.adTol[1], pzGeometry, 0, adFirst) != 0) return Report(kName, 2, "ac_GetNbcCptOrd", __LINE__);
  for (int k = 0; k < zRec.nPole; ++k) {
    const double dDist = Distance(adFirst, zRec.adPoint[k]);
    if (dDist < *pdDistance) {
      *piIndex = k;
      *pdDistance = dDist;
    }
  }
  return 0;
}

struct ShortEdgeData {
  const double* adTol;
  double s;
  int32_t bCreate;
};

/// A short edge between two degenerate uvcs of the same pole side lies at the
/// pole itself: it takes that side; in cleaning mode it becomes the one
/// degenerate edge there and its neighbours go (-1: the loop changed).
int st_CheckOneEdgeOnPole(void* pUvc, void* pData) {
  constexpr const char* kName = "st_CheckOneEdgeOnPole";
  try {
    _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
    const ShortEdgeData& zData = *static_cast<const ShortEdgeData*>(pData);
    _AX_UVCRV* const pzPrev = PrevInLoop(pzUvc);
    _AX_UVCRV* const pzNext = NextInLoop(pzUvc);
    if (pzPrev == pzNext || pzPrev == pzUvc || !IsDegenerate(pzPrev) || !IsDegenerate(pzNext)) return 0;
    int iPrevFlag = 0, iNextFlag = 0;
    if (ax_GetUvcBndFlag(pzPrev, &iPrevFlag) != 0 || ax_GetUvcBndFlag(pzNext, &iNextFlag) != 0)
      return Report(kName, 1, "ax_GetUvcBndFlag", __LINE__);
    if (iPrevFlag != iNextFlag) return 0;
    _AX_CURVE* const pzCurve = CurveOfUvc(pzUvc);
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
      return Report(kName, 2, "ax_GetCurveGeometryPtr", __LINE__);
    int32_t iClosed = 0;
    if (gm_CheckNbcOpnCls(zData.adTol, zData.adTol[2], pzGeometry, &iClosed) != 0)
      return Report(kName, 3, "gm_CheckNbcOpnCls", __LINE__);
    if (iClosed != 0) return 0;
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0) return Report(kName, 4, "ax_clcvln", __LINE__);
    if (dLength > 3.0 * zData.s) return 0;
    if (ax_SetUvcBndFlag(pzUvc, iPrevFlag) != 0) return Report(kName, 42, "ax_SetUvcBndFlag", __LINE__);
    if (zData.bCreate != 0) return 0;
    if (st_SetCurveAsDegen(pzCurve, nullptr) != 0) return Report(kName, 41, "st_SetCurveAsDegen", __LINE__);
    if (ax_deluvc(1, pzPrev) != 0) return Report(kName, 43, "ax_deluvc", __LINE__);
    if (ax_deluvc(1, pzNext) != 0) return Report(kName, 44, "ax_deluvc", __LINE__);
    if (st_RemoveEdgeFromOtherLoop(pzUvc) != 0) return Report(kName, 45, "st_RemoveEdgeFromOtherLoop", __LINE__);
    return -1;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

/// Repeats the short-edge test over the loop while it changes the loop, at
/// most once per uvc.
int st_MaintainShortEdgeOnPole(_AX_LOOP* pzLoop, ShortEdgeData& zData, int nUvc) {
  for (int i = 0; i < nUvc; ++i) {
    const int rc = st_DoForAllWithDataByTableCheckPB(pzLoop, kLoopUvcList, 0, &st_CheckOneEdgeOnPole, kAxDoForAllStopAtError,
                                                     &zData, 0, 0);
    if (rc != -1) return rc;
  }
  return 0;
}

/// Gives the degenerate uvcs of a loop without a side the flag of the pole
/// they lie at: the nearest one and those nearly as near.
int st_FlagDegenerateUvcs(const PoleRecord& zRec, _AX_LOOP* pzLoop, double d, double s) {
  constexpr const char* kName = "st_CreateDgnCrvOnLoop";
  UvcList zUvcs;
  if (ax_GetAllUvcInLoop(pzLoop, &zUvcs.n, &zUvcs.ap) != 0) return Report(kName, 80, "ax_GetAllUvcInLoop", __LINE__);
  struct Entry {
    _AX_UVCRV* pzUvc;
    double dDistance;
  };
  std::vector<Entry> avecAtPole[4];
  for (int i = 0; i < zUvcs.n; ++i) {
    if (!IsDegenerate(zUvcs[i])) continue;
    int iIndex = -1;
    double dDistance = 0.0;
    if (st_SelectBoundaryFlag(zRec, zUvcs[i], &iIndex, &dDistance) != 0)
      return Report(kName, 84, "st_SelectBoundaryFlag", __LINE__);
    if (iIndex >= 0 && dDistance <= s) avecAtPole[iIndex].push_back({zUvcs[i], dDistance});
  }
  for (int k = 0; k < zRec.nPole; ++k) {
    const std::vector<Entry>& vec = avecAtPole[k];
    if (vec.empty()) continue;
    const auto itNearest =
        std::min_element(vec.begin(), vec.end(), [](const Entry& a, const Entry& b) { return a.dDistance < b.dDistance; });
    if (itNearest == vec.end()) return Report(kName, 90, "Internal error", __LINE__);
    const double dNearest = itNearest->dDistance;
    for (const Entry& e : vec) {
      if (&e != &*itNearest && e.dDistance >= 2.0 * dNearest && e.dDistance >= d) continue;
      int iFlag = 0;
      if (ax_GetUvcBndFlag(e.pzUvc, &iFlag) != 0) return Report(kName, 91, "ax_GetUvcBndFlag", __LINE__);
      if (iFlag == -1 && ax_SetUvcBndFlag(e.pzUvc, zRec.aiFlag[k]) != 0) return Report(kName, 92, "ax_SetUvcBndFlag", __LINE__);
    }
  }
  return 0;
}

/// The loop's face, trimmed surface and surface geometry with its pole flags.
int st_GetRelatedSurface(_AX_LOOP* pzLoop, RelatedSurface* pzOut) {
  _AX_FACE* pzFace = nullptr;
  if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr) return 1;
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr) return 2;
  _AX_SURFACE* pzSurfElement = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurfElement) != 0 || pzSurfElement == nullptr) return 3;
  if (ax_GetSurfGeometryPtr(pzSurfElement, &pzOut->pzSurface) != 0 || pzOut->pzSurface == nullptr) return 4;
  if (ac_GetNbfPoleFlags(pzOut->pzSurface, &pzOut->iPoleU, &pzOut->iPoleV) != 0) return 5;
  return 0;
}

/// The pole k is one the loop may pass at this vertex: not a seam pole of a
/// direction that has its own pole flag, and at the vertex or reached by the
/// uvc and its predecessor.
int st_PoleApplies(const PoleRecord& zRec, const RelatedSurface& zSurf, double d, const double adVertex[3], _AX_UVCRV* pzUvc,
                   int k, bool* pbApplies) {
  *pbApplies = false;
  const int32_t iFlag = zRec.aiFlag[k];
  if (iFlag == 5 && zSurf.iPoleV != 0 && zSurf.iPoleV != -1) return 0;
  if (iFlag == 6 && zSurf.iPoleU != 0 && zSurf.iPoleU != -1) return 0;
  if (Distance(adVertex, zRec.adPoint[k]) < d) {
    *pbApplies = true;
    return 0;
  }
  return st_IsUvcAndEdgeTermOnSurfDegen(zRec, zSurf, d, adVertex, pzUvc, zRec.adPoint[k], pbApplies);
}

double EdgeLength(_AX_UVCRV* pzUvc) {
  double dLength = 0.0;
  if (ax_clcvln(CurveOfUvc(pzUvc), &dLength) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_clcvln", kSrc, __LINE__);
  return dLength;
}

/// Inserts a degenerate edge wherever the loop passes a pole between two uvcs
/// (cleaning mode: a short edge at the pole becomes that degenerate edge),
/// flags the degenerate uvcs with their pole side and settles short edges
/// between two degenerate uvcs.
int st_CreateDgnCrvOnLoop(const PoleRecord& zRec, _AX_LOOP* pzLoop) {
  constexpr const char* kName = "st_CreateDgnCrvOnLoop";
  double dTol0 = 0.0, dTol9 = 0.0, dTol6 = 0.0, dTol5 = 0.0;
  if (ax_GetTolByIndex(0, &dTol0) != 0) return Report(kName, 1, "ax_GetModeltolerance", __LINE__);
  if (ax_GetTolByIndex(9, &dTol9) != 0) return Report(kName, 2, "ax_GetTolByIndex", __LINE__);
  if (ax_GetTolByIndex(6, &dTol6) != 0) return Report(kName, 3, "ax_GetTolByIndex", __LINE__);
  if (ax_GetTolByIndex(5, &dTol5) != 0) return Report(kName, 4, "ax_GetTolByIndex", __LINE__);
  double d = dTol0;
  if (dTol9 > zRec.adTol[1] && dTol9 > 0.001 * dTol0) d += dTol9;
  const double s = std::max({dTol0, dTol6, dTol5});
  RelatedSurface zSurf;
  if (st_GetRelatedSurface(pzLoop, &zSurf) != 0) return Report(kName, 11, "st_GetRelatedSurface", __LINE__);
  const std::vector<_AX_UVCRV*> vecUvc = UvcsOfLoop(pzLoop);
  const bool bClosedU = zRec.iClosedU != 0;
  const bool bClosedV = zRec.iClosedV != 0;

  for (size_t i = 0; i < vecUvc.size(); ++i) {
    _AX_UVCRV* const pzUvc = vecUvc[i];
    if (IsDegenerate(pzUvc) || IsDegenerate(PrevInLoop(pzUvc))) continue;
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return Report(kName, 23, "ax_GetUvcEdge", __LINE__);
    const int32_t iDir = DirectionOf(pzUvc);
    if (iDir != 1 && iDir != -1) return Report(kName, 23, "Illegal direction", __LINE__);
    _AX_VERTEX* pzVertex = nullptr;
    if ((iDir == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0 ||
        pzVertex == nullptr)
      return Report(kName, 23, "st_GetVertexData", __LINE__);
    double adVertex[3];
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0) return Report(kName, 23, "ax_GetVertexGeometry", __LINE__);

    for (int k = 0; k < zRec.nPole; ++k) {
      bool bApplies = false;
      if (st_PoleApplies(zRec, zSurf, d, adVertex, pzUvc, k, &bApplies) != 0)
        return Report(kName, 24, "st_IsUvcAndEdgeTermOnSurfDegen", __LINE__);
      if (!bApplies) continue;
      const int32_t iFlag = zRec.aiFlag[k];
      if (zRec.bCreate == 0) {
        if (EdgeLength(pzUvc) < s) {
          if (ax_SetUvcBndFlag(pzUvc, iFlag) != 0) return Report(kName, 51, "ax_SetUvcBndFlag", __LINE__);
          if (st_SetCurveAsDegen(CurveOfUvc(pzUvc), zRec.adPoint[k]) != 0)
            return Report(kName, 52, "st_SetCurveAsDegen", __LINE__);
          if (st_RemoveEdgeFromOtherLoop(pzUvc) != 0) return Report(kName, 53, "ax_deluvc", __LINE__);
          break;
        }
        if (i == 0 && EdgeLength(vecUvc.back()) < s) {
          if (st_SetCurveAsDegen(CurveOfUvc(vecUvc.back()), zRec.adPoint[k]) != 0)
            return Report(kName, 61, "st_SetCurveAsDegen", __LINE__);
          break;
        }
      }
      const bool bNeedsNeighbour = (bClosedV && (iFlag == 1 || iFlag == 2 || iFlag == 11 || iFlag == 12)) ||
                                   (!bClosedV && bClosedU && (iFlag == 3 || iFlag == 4 || iFlag == 13 || iFlag == 14));
      if (bNeedsNeighbour) {
        bool bAgree = true;
        if (st_CheckNeighbour(zRec.adTol, zSurf.pzSurface, pzUvc, iFlag, &bAgree) != 0) return Report(kName, 71, "st_CheckNeighbour", __LINE__);
        if (!bAgree) continue;
      }
      if (ax_InsertDegenEdge(pzUvc, pzVertex, zRec.bCreate != 0 ? nullptr : zRec.adPoint[k], iFlag, nullptr) != 0)
        return Report(kName, 72, "ax_InsertDegenEdge", __LINE__);
      break;
    }
  }

  if (const int rc = st_FlagDegenerateUvcs(zRec, pzLoop, d, s); rc != 0) return rc;
  ShortEdgeData zShort{zRec.adTol, s, zRec.bCreate};
  if (st_MaintainShortEdgeOnPole(pzLoop, zShort, static_cast<int>(UvcsOfLoop(pzLoop).size())) != 0)
    ax_ReportCalleeError(kName, 0, "st_MaintainShortEdgeOnPole", kSrc, __LINE__);
  return 0;
}

/// The visit of one face: degenerate edges on its first loop, then (cleaning
/// mode) the cleaning of the face if it is still there.
int st_CreateDgnCrvOnOuterLoop(void* pFace, void* pData) {
  constexpr const char* kName = "st_CreateDgnCrvOnOuterLoop";
  try {
    const PoleRecord& zRec = *static_cast<const PoleRecord*>(pData);
    _AX_FACE* const pzFace = static_cast<_AX_FACE*>(pFace);
    int iId = 0;
    if (ax_getidx(pzFace, &iId) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_getidx", kSrc, __LINE__);
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementBody", kSrc, __LINE__);
    _AX_LOOP* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetFaceFirstLoop", kSrc, __LINE__);
    if (pzLoop == nullptr) return 0;
    if (st_CreateDgnCrvOnLoop(zRec, pzLoop) != 0) throw kfc::KxuRuntimeErrorWithMsg("st_CreateDgnCrvOnLoop", kSrc, __LINE__);
    if (zRec.bCreate == 0 && StillInBody(pzBody, kBodyFaceList, iId, pFace) && st_CleanFace(zRec.adTol, pzFace) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("st_CleanFace", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_CleanDgnCrvOnSurface(const double adTol[3], int32_t bCreate, int32_t bRefreshPoles, _AX_TSUR* pzTSur) {
  constexpr const char* kName = "st_CleanDgnCrvOnSurface";
  try {
    if (adTol == nullptr) throw kfc::KxuRuntimeError("adTol != 0", kSrc, __LINE__);
    _AX_BODY* pzBody = nullptr;
    int iId = 0;
    if (pzTSur == nullptr || ax_GetElementBody(pzTSur, &pzBody) != 0 || ax_getidx(pzTSur, &iId) != 0)
      return Report(kName, 1, "ax_getidx", __LINE__);
    _AX_SURFACE* pzSurfElement = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurfElement) != 0 || pzSurfElement == nullptr)
      return Report(kName, 2, "ax_GetTSurSurface", __LINE__);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurfElement, &pzSurface) != 0 || pzSurface == nullptr)
      return Report(kName, 3, "ax_GetSurfGeometryPtr", __LINE__);
    if (bRefreshPoles != 0 && gm_CheckNbfPole(adTol, pzSurface, nullptr, nullptr) != 0)
      return Report(kName, 4, "gm_CheckNbfPole", __LINE__);

    if (bCreate == 0) {
      int32_t aiPole[2] = {-1, -1};
      bool bComputed = false;
      for (int32_t d = 0; d < 2; ++d) {
        if (ac_GetNbfPoleFlag(pzSurface, d, &aiPole[d]) != 0) return Report(kName, 11 + d, "ac_GetNbfPoleFlag", __LINE__);
        if (aiPole[d] != -1) continue;
        if (st_CheckDgnOfSurface(adTol, d, pzSurface, &aiPole[d]) != 0)
          return Report(kName, 11 + d, "ax_CheckDgnOfSurface", __LINE__);
        bComputed = bComputed || aiPole[d] != 0;
      }
      if (bComputed && gm_MaintainDegenCpt(adTol, aiPole[0], aiPole[1], pzSurface) != 0)
        return Report(kName, 13, "gm_MaintainDegenCpt", __LINE__);
      CleanData zData{adTol};
      const int rc = st_DoForAllWithDataByTableCheckPB(pzTSur, kTSurFaceList, 0, &st_CleanFaceStep,
                                                        kAxDoForAllStopAtError, &zData, 0, 0);
      if (rc != 0) return Report(kName, rc == 99 ? 14 : 15, rc == 99 ? "ax_DoForAllWithDataByTableCheck" : "st_CleanFace", __LINE__);
      // The cleaning may have removed the last face and the trimmed surface with it.
      if (!StillInBody(pzBody, kBodyTSurList, iId, pzTSur)) return -1;
    }

    int32_t iPoleU = -1, iPoleV = -1, iClosedU = -1, iClosedV = -1;
    if (st_GetNbfFlags(adTol, pzSurface, bCreate, &iPoleU, &iPoleV, &iClosedU, &iClosedV) != 0)
      return Report(kName, 16, "st_GetDegenFlag", __LINE__);
    if (iPoleU <= 0 && iPoleV <= 0) return 0;

    PoleRecord zRecord;
    if (ax_GetTol(zRecord.adTol) != 0) return Report(kName, 21, "ax_GetTol", __LINE__);
    zRecord.bCreate = bCreate;
    zRecord.iClosedU = iClosedU;
    zRecord.iClosedV = iClosedV;
    if (ax_GetSurfaceDegenPoints(adTol, pzSurface, iPoleU, iPoleV, &zRecord.nPole, zRecord.aiFlag, zRecord.adPoint) != 0)
      return Report(kName, 21, "ax_GetSurfaceDegenPoints", __LINE__);
    if (st_DoForAllWithDataByTableCheckPB(pzTSur, kTSurFaceList, 0, &st_CreateDgnCrvOnOuterLoop, kAxDoForAllIgnoreError,
                                          &zRecord, 0, 0) != 0)
      return Report(kName, 30, "ax_DoForAllWithDataByTableCheck", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace ax_CreateDgnCrvOnSurface_cpp

int ax_CreateDgnCrvOnSurface(const double adTol[3], _AX_TSUR* pzTSur) {
  return ax_CreateDgnCrvOnSurface_cpp::st_CleanDgnCrvOnSurface(adTol, 1, 0, pzTSur);
}

int ax_CreateDgnCrvOnSurface2(const double adTol[3], int32_t bRefreshPoles, _AX_TSUR* pzTSur) {
  return ax_CreateDgnCrvOnSurface_cpp::st_CleanDgnCrvOnSurface(adTol, 1, bRefreshPoles, pzTSur);
}

int ax_CleanDgnCrvOnSurface(const double adTol[3], int32_t bCreate, _AX_TSUR* pzTSur) {
  return ax_CreateDgnCrvOnSurface_cpp::st_CleanDgnCrvOnSurface(adTol, bCreate != 0 ? 1 : 0, 0, pzTSur);
}
