// Degenerate edges at the poles of a surface: created where the loops of the
// faces on a trimmed surface pass a pole, or cleaned when left over or doubled.
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"

#include <set>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ax_GetAllEdgeInBody.h"
#include "zuk_check/ax_getidx.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_geometry/gm_CheckNbfOpnCls.h"
#include "zuk_geometry/gm_CheckNbfPole.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"
#include "zuk_list/ax_DoForAll.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_GetTolByIndex.h"

namespace ax_CreateDgnCrvOnSurface_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_CreateDgnCrvOnSurface";
constexpr int kTSurFaceList = 2;
constexpr int kFaceLoopList = 4;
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
    // The pole list of the surface (ax_GetSurfaceDegenPoints) and the insertion
    // of degenerate edges (ax_InsertDegenEdge) are not in the kernel yet: a
    // surface with a pole gets no degenerate edges.
    return Report(kName, 21, "ax_GetSurfaceDegenPoints", __LINE__);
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
