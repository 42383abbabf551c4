// Deletion of single B-rep elements of a body.
#include "zuk_element/ax_DeleteBrepElement.h"

#include <cstdint>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_FreeSurfaceGeometry.h"
#include "zuk_access/ax_FreeUVGeomGeometry.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetTSurData.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SetVertexData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_CreateRemovedInfo.h"
#include "zuk_element/ax_FreeCurveGeometry.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_ModifyUvcListInLoop.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_element/ax_deltfc.h"
#include "zuk_element/ax_dlegal.h"
#include "zuk_element/ax_dlvxeg.h"
#include "zuk_element/ax_eginfc.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_DeleteBrepElement_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_DeleteBrepElement";
constexpr int kVertexUseList = 0;
constexpr int kEdgeUvcList = 1;
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceList = 5;
constexpr int kBodyVertexList = 8;
constexpr int kBodyEdgeList = 9;
constexpr int kBodyTSurList = 10;
constexpr int kBodyLoopList = 11;
constexpr int kBodyFaceList = 12;
/// WRITE_REMOVED_ATTR above this leaves a record of a deleted edge.
constexpr int kWriteRemovedEdgeLevel = 1;
/// WRITE_REMOVED_ATTR above this leaves a record of a deleted face.
constexpr int kWriteRemovedFaceLevel = 0;
/// Debug level above which deleted edges and faces are announced.
constexpr int32_t kAnnounceDebugLevel = 5;
constexpr int kMessageKind = 1;
constexpr int kMessageLevel = 6;

/// Reports the failed callee under the deletion's name; true when it failed.
bool st_Failed(const char* acName, int iStatus, const char* acCallee, int iLine) {
  if (iStatus == 0) return false;
  ax_ReportCalleeError(acName, iStatus, acCallee, kSrc, iLine);
  return true;
}

/// Deletes the data-model element behind a geometry handle (point, curve).
void st_DeleteKfcElement(kfc::KxmObjectHeader* pzHandle, const char* acCondition, int iLine) {
  kfc::KxmObject* const pObject = pzHandle->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass()))
    throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
  static_cast<kfc::KxmElement*>(pObject)->DeleteElement();
}

/// The first steps of a parameter curve's deletion: the null check, the common
/// clean-up and the curve out of its loop (*pbLoopIsEmpty: the loop has no
/// curve left). Status that ends the deletion, else 0.
int st_TakeUvcOutOfLoop(const char* acName, _AX_UVCRV* pzUvc, _AX_LOOP** ppzLoop, int* pbLoopIsEmpty) {
  if (pzUvc == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int iStatus = ax_CleanElementBeforeDeletion(acName, pzUvc);
  if (iStatus != 0) return iStatus;
  iStatus = ax_GetUvcLoop(pzUvc, ppzLoop);
  if (st_Failed(acName, iStatus, "ax_GetUvcLoop", __LINE__)) return iStatus;
  if (*ppzLoop != nullptr) {
    iStatus = ax_RemoveFromListUvc(pzUvc, pbLoopIsEmpty);
    if (st_Failed(acName, iStatus, "ax_RemoveFromListUvc", __LINE__)) return iStatus;
  }
  return 0;
}

/// Takes the element out of its body's id table; an element not entered there
/// (-1) is fine and a failure is only reported.
void st_RemoveFromIdTable(const char* acName, _AX_BODY* pzBody, void* pElement) {
  const int iStatus = ax_DeleteElementFromIndexTable(pzBody, pElement);
  if (iStatus > 0) ax_ReportCalleeError(acName, iStatus, "ax_DeleteElementFromIndexTable", kSrc, __LINE__);
}

void st_AnnounceDeleted(const char* acFormat, int iId) {
  if (ax_GetDebugLevel() <= kAnnounceDebugLevel) return;
  char acText[64] = {};
  kfx_snprintf(acText, sizeof acText, acFormat, static_cast<long>(iId));
  ax_ShowMessageString(kMessageKind, kMessageLevel, acText);
}

/// Deletes one end's vertex use of an edge being deleted; unless the edge's
/// curve was degenerate, the use's vertex is reset to status 0 first.
int st_DeleteEdgeEnd(const char* acName, _AX_VTXEDG* pzVxe, int iDegenFlag) {
  if (pzVxe == nullptr) return 0;
  if (iDegenFlag != 1) {
    void* pVertex = nullptr;
    int iStatus = ax_GetVxeVertex(pzVxe, &pVertex);
    if (st_Failed(acName, iStatus, "ax_GetVxeVertex", __LINE__)) return iStatus;
    // A use cut from its vertex still goes; there is no status to reset.
    if (pVertex != nullptr) {
      iStatus = ax_SetVertexStatus(static_cast<_AX_VERTEX*>(pVertex), 0);
      if (st_Failed(acName, iStatus, "ax_SetVertexStatus", __LINE__)) return iStatus;
    }
  }
  const int iStatus = ax_dlvxeg(&pzVxe);
  st_Failed(acName, iStatus, "ax_dlvxeg", __LINE__);
  return iStatus;
}

/// The steps of an edge's deletion after its removed-element record.
int st_DeleteEdge(const char* acName, _AX_EDGE** ppzEdge, _AX_BODY* pzBody) {
  _AX_EDGE* const pzEdge = *ppzEdge;
  void* pUvc = nullptr;  // the list call behind ax_GetEdgeFirstUvc
  int iStatus = ax_GetFirstElement(pzEdge, kEdgeUvcList, &pUvc);
  if (st_Failed(acName, iStatus, "ax_GetEdgeFirstUvc", __LINE__)) return iStatus;
  if (pUvc != nullptr) return 1;  // still used by a loop: refused quietly
  iStatus = ax_CleanElementBeforeDeletion(acName, pzEdge);
  if (iStatus != 0) return iStatus;
  int bListIsEmpty = 0;
  iStatus = ax_RemoveFromList(pzEdge, kBodyEdgeList, &bListIsEmpty);
  if (st_Failed(acName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;

  _AX_CURVE* pzCurve = nullptr;
  iStatus = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (st_Failed(acName, iStatus, "ax_GetEdgeCurve", __LINE__)) return iStatus;
  int32_t iDegenFlag = -1;
  if (pzCurve != nullptr) {
    // A curve whose flag cannot be read is taken as degenerate: its end
    // vertices then keep their status.
    if (ax_GetCurveDegenFlag(pzCurve, &iDegenFlag) != 0) iDegenFlag = 1;
    iStatus = ax_delcrv(&pzCurve);
    if (st_Failed(acName, iStatus, "ax_delcrv", __LINE__)) return iStatus;
  }

  _AX_VTXEDG* pzStart = nullptr;
  iStatus = ax_GetEdgeStartVtxEdg(pzEdge, &pzStart);
  if (st_Failed(acName, iStatus, "ax_GetEdgeStartVtxEdg", __LINE__)) return iStatus;
  iStatus = st_DeleteEdgeEnd(acName, pzStart, iDegenFlag);
  if (iStatus != 0) return iStatus;
  _AX_VTXEDG* pzEnd = nullptr;
  iStatus = ax_GetEdgeEndVtxEdg(pzEdge, &pzEnd);
  if (st_Failed(acName, iStatus, "ax_GetEdgeEndVtxEdg", __LINE__)) return iStatus;
  iStatus = st_DeleteEdgeEnd(acName, pzEnd, iDegenFlag);
  if (iStatus != 0) return iStatus;

  st_RemoveFromIdTable(acName, pzBody, pzEdge);
  iStatus = ax_FreeEdge(ppzEdge);
  st_Failed(acName, iStatus, "ax_FreeEdge", __LINE__);
  return iStatus;
}
}  // namespace ax_DeleteBrepElement_cpp

int ax_delpnt(_AX_POINT** ppzPoint) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_delpnt";
  try {
    if (ppzPoint == nullptr) {
      ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
      return 1;
    }
    if (*ppzPoint == nullptr) return 0;
    st_DeleteKfcElement(*ppzPoint, "pzKfcPoint != 0", __LINE__);
    *ppzPoint = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_delcrv(_AX_CURVE** ppzCurve) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_delcrv";
  try {
    if (ppzCurve == nullptr) {
      ax_ReportError(kName, 1, "NULL input", kSrc, __LINE__);
      return 1;
    }
    const int iStatus = ax_FreeCurveGeometry(*ppzCurve);
    if (st_Failed(kName, iStatus, "ax_FreeCurveGeometry", __LINE__)) return iStatus;
    st_DeleteKfcElement(*ppzCurve, "pzKfcCurve != 0", __LINE__);
    *ppzCurve = nullptr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_delvtx(_AX_VERTEX** ppzVertex) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_delvtx";
  if (ppzVertex == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_VERTEX* const pzVertex = *ppzVertex;
  // The list call behind ax_GetVertexFirstVtxEdg, whose folder this one does not link.
  void* pVxe = nullptr;
  int iStatus = ax_GetFirstElement(pzVertex, kVertexUseList, &pVxe);
  if (st_Failed(kName, iStatus, "ax_GetVertexFirstVtxEdg", __LINE__)) return iStatus;
  if (pVxe != nullptr) {
    ax_ReportError(kName, 1, "Vertex is not isolated", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzBody = nullptr;
  iStatus = ax_GetElementBody(pzVertex, &pzBody);
  if (st_Failed(kName, iStatus, "ax_GetElementBody", __LINE__)) return iStatus;
  iStatus = ax_CleanElementBeforeDeletion(kName, pzVertex);
  if (iStatus != 0) return iStatus;
  st_RemoveFromIdTable(kName, pzBody, pzVertex);
  int bListIsEmpty = 0;
  iStatus = ax_RemoveFromList(pzVertex, kBodyVertexList, &bListIsEmpty);
  if (st_Failed(kName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
  _AX_POINT* pzPoint = nullptr;
  iStatus = ax_GetVertexPoint(pzVertex, &pzPoint);
  if (st_Failed(kName, iStatus, "ax_GetVertexPoint", __LINE__)) return iStatus;
  iStatus = ax_delpnt(&pzPoint);
  if (st_Failed(kName, iStatus, "ax_delpnt", __LINE__)) return iStatus;
  iStatus = ax_FreeVertex(ppzVertex);
  st_Failed(kName, iStatus, "ax_FreeVertex", __LINE__);
  return iStatus;
}

int ax_deledg(_AX_EDGE** ppzEdge) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_deledg";
  if (ppzEdge == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int iId = -1;
  int iStatus = ax_getidx(*ppzEdge, &iId);
  if (st_Failed(kName, iStatus, "ax_getidx", __LINE__)) return iStatus;
  _AX_BODY* pzBody = nullptr;
  iStatus = ax_GetElementBody(*ppzEdge, &pzBody);
  if (st_Failed(kName, iStatus, "ax_GetElementBody", __LINE__)) return iStatus;

  _AX_ATTRIBUTE* pzRemoved = nullptr;
  if (ax_GetSwitchValue(zuk::WRITE_REMOVED_ATTR, nullptr) > kWriteRemovedEdgeLevel) {
    iStatus = ax_CreateRemovedInfo(*ppzEdge, &pzRemoved);
    if (st_Failed(kName, iStatus, "ax_CreateRemovedInfo", __LINE__)) return iStatus;
  }
  iStatus = st_DeleteEdge(kName, ppzEdge, pzBody);
  if (iStatus != 0) {
    // The edge was not deleted, so nothing may claim it was.
    if (pzRemoved != nullptr && ax_delatr(&pzRemoved) != 0)
      ax_ReportCalleeError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
    return iStatus;
  }
  st_AnnounceDeleted("Edge %4ld Deleted", iId);
  return 0;
}

namespace ax_DeleteBrepElement_cpp {
/// Unlocks the data-model object behind a handle that a ring removal may have
/// locked; an object that is not locked is left as it is.
int st_Unlock(const char* acName, kfc::KxmObjectHeader* pzHandle, int iLine) {
  const kfc::KxmSmartPtr<kfc::KxmObject> pzObject(pzHandle->GetObject());
  const int iStatus = ax_UnlockElement(pzObject);
  if (iStatus != 0) ax_ReportCalleeError(acName, iStatus, "ax_UnlockElement", kSrc, iLine);
  return iStatus;
}

/// The members of an owner's list, taken before any of them goes.
int st_Members(const char* acName, void* pOwner, int iListType, std::vector<void*>* pvec) {
  int n = 0;
  void** ap = nullptr;
  const int iStatus = ax_GetAllElement(pOwner, iListType, &n, &ap);
  if (st_Failed(acName, iStatus, "ax_GetAllElement", __LINE__)) return iStatus;
  pvec->assign(ap, ap + n);
  ax_free(&ap);
  return 0;
}

/// Out of a body list, then out of the body's id table.
int st_LeaveBody(const char* acName, void* pElement, int iBodyList, _AX_BODY* pzBody) {
  int bListIsEmpty = 0;
  const int iStatus = ax_RemoveFromList(pElement, iBodyList, &bListIsEmpty);
  if (st_Failed(acName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
  st_RemoveFromIdTable(acName, pzBody, pElement);
  return 0;
}

/// The steps of a face's deletion after its removed-element record.
int st_DeleteFace(const char* acName, int bKeepTSur, _AX_FACE* pzFace, _AX_BODY* pzBody) {
  std::vector<void*> vecTFace;
  int iStatus = st_Members(acName, pzFace, kFaceTFaceList, &vecTFace);
  if (iStatus != 0) return iStatus;
  for (void* pTFace : vecTFace) {
    iStatus = ax_deltfc(static_cast<_AX_TFACE*>(pTFace));
    if (st_Failed(acName, iStatus, "ax_deltfc", __LINE__)) return iStatus;
  }
  std::vector<void*> vecLoop;
  iStatus = st_Members(acName, pzFace, kFaceLoopList, &vecLoop);
  if (iStatus != 0) return iStatus;
  for (void* pLoop : vecLoop) {
    int bNoLoopLeft = 0;
    iStatus = ax_RemoveFromList(pLoop, kFaceLoopList, &bNoLoopLeft);
    if (st_Failed(acName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
    iStatus = ax_dellop(1, static_cast<_AX_LOOP*>(pLoop));
    if (st_Failed(acName, iStatus, "ax_dellop", __LINE__)) return iStatus;
  }
  iStatus = ax_RemoveFaceMesh(pzFace);
  if (st_Failed(acName, iStatus, "ax_RemoveFaceMesh", __LINE__)) return iStatus;
  iStatus = ax_CleanElementBeforeDeletion(acName, pzFace);
  if (iStatus != 0) return iStatus;

  void* pTSur = nullptr;
  iStatus = ax_GetParentElement(pzFace, kTSurFaceList, &pTSur);
  if (st_Failed(acName, iStatus, "ax_GetFaceTSur", __LINE__)) return iStatus;
  if (pTSur != nullptr) {
    int bNoFaceLeft = 0;
    iStatus = ax_RemoveFromList(pzFace, kTSurFaceList, &bNoFaceLeft);
    if (st_Failed(acName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
    auto* const pzTSur = static_cast<_AX_TSUR*>(pTSur);
    if (bKeepTSur == 0 && bNoFaceLeft != 0) {
      iStatus = ax_deltsr(pzTSur);
      if (st_Failed(acName, iStatus, "ax_deltsr", __LINE__)) return iStatus;
    } else {
      iStatus = st_Unlock(acName, pzTSur, __LINE__);
      if (iStatus != 0) return iStatus;
    }
  }
  iStatus = st_LeaveBody(acName, pzFace, kBodyFaceList, pzBody);
  if (iStatus != 0) return iStatus;
  iStatus = ax_FreeFace(&pzFace);
  st_Failed(acName, iStatus, "ax_FreeFace", __LINE__);
  return iStatus;
}

/// The end of a parameter curve's deletion, once it has left its loop: its 2D
/// geometry, its place in the edge's ring (the edge stays, unlocked), its record.
int st_ReleaseUvc(const char* acName, _AX_UVCRV* pzUvc, _AX_EDGE* pzEdge, const char* acRemoveMessage) {
  (void)ax_RemoveUvc2DGeometry(pzUvc);
  int bListIsEmpty = 0;
  int iStatus = ax_RemoveFromList(pzUvc, kEdgeUvcList, &bListIsEmpty);
  if (iStatus != 0) {
    ax_ReportError(acName, iStatus, acRemoveMessage, kSrc, __LINE__);
    return iStatus;
  }
  if (pzEdge != nullptr) {
    iStatus = st_Unlock(acName, pzEdge, __LINE__);
    if (iStatus != 0) return iStatus;
  }
  iStatus = ax_FreeUVCrv(&pzUvc);
  st_Failed(acName, iStatus, "ax_FreeUVCrv", __LINE__);
  return iStatus;
}

/// The id arrays of a face's description, freed on every way out.
struct FaceDescription {
  int32_t nLoop = 0;
  int32_t* aiUvcCount = nullptr;
  int32_t* aiEdgeId = nullptr;
  FaceDescription() = default;
  FaceDescription(const FaceDescription&) = delete;
  FaceDescription& operator=(const FaceDescription&) = delete;
  ~FaceDescription() {
    ax_free(&aiUvcCount);
    ax_free(&aiEdgeId);
  }
};

/// Deletes the vertex with the id when it still exists without any use.
int st_DeleteLoneVertex(const char* acName, int iId) {
  _AX_VERTEX* pzVertex = nullptr;
  if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) return 0;
  void* pVxe = nullptr;
  int iStatus = ax_GetFirstElement(pzVertex, kVertexUseList, &pVxe);
  if (st_Failed(acName, iStatus, "ax_GetVertexFirstVtxEdg", __LINE__)) return iStatus;
  if (pVxe != nullptr) return 0;
  iStatus = ax_delvtx(&pzVertex);
  st_Failed(acName, iStatus, "ax_delvtx", __LINE__);
  return iStatus;
}

/// Deletes the edge with the id when it still exists and nothing uses it, and
/// then those of its end vertices that are left without uses.
int st_DeleteUnusedEdge(const char* acName, int iSignedId) {
  _AX_EDGE* pzEdge = nullptr;
  if (ax_ckegid(iSignedId < 0 ? -iSignedId : iSignedId, &pzEdge) != 0 || pzEdge == nullptr) return 0;
  void* pUvc = nullptr;
  int iStatus = ax_GetFirstElement(pzEdge, kEdgeUvcList, &pUvc);
  if (st_Failed(acName, iStatus, "ax_GetEdgeFirstUvc", __LINE__)) return iStatus;
  if (pUvc != nullptr) return 0;
  _AX_VERTEX* apVertex[2] = {};
  iStatus = ax_GetEdgeVertices(pzEdge, &apVertex[0], &apVertex[1]);
  if (st_Failed(acName, iStatus, "ax_GetEdgeVertices", __LINE__)) return iStatus;
  int aiVertexId[2] = {-1, -1};
  for (int k = 0; k < 2; ++k)
    if (apVertex[k] != nullptr) ax_getidx(apVertex[k], &aiVertexId[k]);
  iStatus = ax_deledg(&pzEdge);
  if (st_Failed(acName, iStatus, "ax_deledg", __LINE__)) return iStatus;
  // Looked up again: the edge's deletion may already have taken a vertex.
  for (const int iId : aiVertexId) {
    if (iId < 0) continue;
    iStatus = st_DeleteLoneVertex(acName, iId);
    if (iStatus != 0) return iStatus;
  }
  return 0;
}
}  // namespace ax_DeleteBrepElement_cpp

int ax_deltsr(_AX_TSUR* pzTSur) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_deltsr";
  try {
    if (pzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    int iStatus = ax_GetElementBody(pzTSur, &pzBody);
    if (st_Failed(kName, iStatus, "ax_GetElementBody", __LINE__)) return iStatus;
    void* pFace = nullptr;
    iStatus = ax_GetFirstElement(pzTSur, kTSurFaceList, &pFace);
    if (st_Failed(kName, iStatus, "ax_GetTSurFirstFace", __LINE__)) return iStatus;
    if (pFace != nullptr) return 0;  // still trimmed by a face: kept quietly
    iStatus = ax_RemoveTSurMesh(pzTSur);
    if (st_Failed(kName, iStatus, "ax_RemoveTSurMesh", __LINE__)) return iStatus;
    iStatus = ax_CleanElementBeforeDeletion(kName, pzTSur);
    if (iStatus != 0) return iStatus;
    int bListIsEmpty = 0;
    iStatus = ax_RemoveFromList(pzTSur, kBodyTSurList, &bListIsEmpty);
    if (st_Failed(kName, iStatus, " ax_RemoveFromList", __LINE__)) return iStatus;
    st_RemoveFromIdTable(kName, pzBody, pzTSur);
    _AX_SURFACE* pzSurface = nullptr;
    iStatus = ax_GetTSurSurface(pzTSur, &pzSurface);
    if (st_Failed(kName, iStatus, "ax_GetTSurSurface", __LINE__)) return iStatus;
    if (pzSurface != nullptr) {
      iStatus = ax_FreeSurfaceGeometry(pzSurface);
      if (st_Failed(kName, iStatus, "ax_FreeSurfaceGeometry", __LINE__)) return iStatus;
      st_DeleteKfcElement(pzSurface, "pzKfcSurface != 0", __LINE__);
    }
    iStatus = ax_FreeTSur(&pzTSur);
    st_Failed(kName, iStatus, "ax_FreeTSur", __LINE__);
    return iStatus;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_delfac(int bKeepTSur, _AX_FACE* pzFace) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_delfac";
  if (pzFace == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int iId = -1;
  int iStatus = ax_getidx(pzFace, &iId);
  if (st_Failed(kName, iStatus, "ax_getidx", __LINE__)) return iStatus;
  _AX_BODY* pzBody = nullptr;
  iStatus = ax_GetElementBody(pzFace, &pzBody);
  if (st_Failed(kName, iStatus, "ax_GetElementBody", __LINE__)) return iStatus;

  _AX_ATTRIBUTE* pzRemoved = nullptr;
  if (ax_GetSwitchValue(zuk::WRITE_REMOVED_ATTR, nullptr) > kWriteRemovedFaceLevel) {
    iStatus = ax_CreateRemovedInfo(pzFace, &pzRemoved);
    if (st_Failed(kName, iStatus, "ax_CreateRemovedInfo", __LINE__)) return iStatus;
  }
  iStatus = st_DeleteFace(kName, bKeepTSur, pzFace, pzBody);
  if (iStatus != 0) {
    // The face was not deleted, so nothing may claim it was.
    if (pzRemoved != nullptr && ax_delatr(&pzRemoved) != 0)
      ax_ReportCalleeError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
    return iStatus;
  }
  st_AnnounceDeleted("Face %4ld Deleted", iId);
  return 0;
}

int ax_dlfcal(int bKeepTSur, _AX_FACE* pzFace) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_dlfcal";
  if (pzFace == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  FaceDescription zFace;
  int iStatus = ax_eginfc2(pzFace, &zFace.nLoop, &zFace.aiUvcCount, &zFace.aiEdgeId);
  if (st_Failed(kName, iStatus, "ax_eginfc2", __LINE__)) return iStatus;
  iStatus = ax_delfac(bKeepTSur, pzFace);
  if (st_Failed(kName, iStatus, "ax_delfac", __LINE__)) return iStatus;
  int k = 0;
  for (int iLoop = 0; iLoop < zFace.nLoop; ++iLoop) {
    for (int i = 0; i < zFace.aiUvcCount[iLoop]; ++i, ++k) {
      iStatus = st_DeleteUnusedEdge(kName, zFace.aiEdgeId[k]);
      if (iStatus != 0) return iStatus;
    }
  }
  return 0;
}

int ax_dellop(int bKeepFace, _AX_LOOP* pzLoop) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_dellop";
  if (pzLoop == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzBody = nullptr;
  int iStatus = ax_GetElementBody(pzLoop, &pzBody);
  if (st_Failed(kName, iStatus, "ax_GetElementBody", __LINE__)) return iStatus;
  iStatus = ax_CleanElementBeforeDeletion(kName, pzLoop);
  if (iStatus != 0) return iStatus;
  std::vector<void*> vecUvc;
  iStatus = st_Members(kName, pzLoop, kLoopUvcList, &vecUvc);
  if (iStatus != 0) return iStatus;
  for (void* pUvc : vecUvc) {
    int bListIsEmpty = 0;
    iStatus = ax_RemoveFromList(pUvc, kLoopUvcList, &bListIsEmpty);
    if (st_Failed(kName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
    iStatus = ax_deluvc(1, static_cast<_AX_UVCRV*>(pUvc));
    if (st_Failed(kName, iStatus, "ax_deluvc", __LINE__)) return iStatus;
  }
  _AX_FACE* pzFace = nullptr;
  iStatus = ax_GetLoopFace(pzLoop, &pzFace);
  if (st_Failed(kName, iStatus, "ax_GetLoopFace", __LINE__)) return iStatus;
  if (pzFace != nullptr) {
    int bNoLoopLeft = 0;
    iStatus = ax_RemoveFromList(pzLoop, kFaceLoopList, &bNoLoopLeft);
    if (st_Failed(kName, iStatus, "ax_RemoveFromList", __LINE__)) return iStatus;
    if (bNoLoopLeft != 0 && bKeepFace == 0) {
      iStatus = ax_delfac(0, pzFace);
      if (st_Failed(kName, iStatus, "ax_delfac", __LINE__)) return iStatus;
    }
  }
  iStatus = st_LeaveBody(kName, pzLoop, kBodyLoopList, pzBody);
  if (iStatus != 0) return iStatus;
  iStatus = ax_FreeLoop(&pzLoop);
  st_Failed(kName, iStatus, "ax_FreeLoop", __LINE__);
  return iStatus;
}

int ax_deluvc(int bKeepLoop, _AX_UVCRV* pzUvc) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_deluvc";
  _AX_LOOP* pzLoop = nullptr;
  int bLoopIsEmpty = 0;
  int iStatus = st_TakeUvcOutOfLoop(kName, pzUvc, &pzLoop, &bLoopIsEmpty);
  if (iStatus != 0) return iStatus;
  if (bLoopIsEmpty != 0 && bKeepLoop == 0) {
    iStatus = ax_dellop(0, pzLoop);
    if (st_Failed(kName, iStatus, "ax_dellop", __LINE__)) return iStatus;
  }
  _AX_EDGE* pzEdge = nullptr;
  iStatus = ax_GetUvcEdge(pzUvc, &pzEdge);
  if (st_Failed(kName, iStatus, "ax_GetUvcEdge", __LINE__)) return iStatus;
  return st_ReleaseUvc(kName, pzUvc, pzEdge, "ax_RemoveFromList");
}

int ax_deluv2(int bKeepLoop, int bKeepFace, _AX_UVCRV* pzUvc) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_deluv2";
  _AX_LOOP* pzLoop = nullptr;
  int bLoopIsEmpty = 0;
  int iStatus = st_TakeUvcOutOfLoop(kName, pzUvc, &pzLoop, &bLoopIsEmpty);
  if (iStatus != 0) return iStatus;
  _AX_EDGE* pzEdge = nullptr;
  iStatus = ax_GetUvcEdge(pzUvc, &pzEdge);
  if (st_Failed(kName, iStatus, "ax_GetUvcEdge", __LINE__)) return iStatus;
  if (pzEdge == nullptr) {
    ax_ReportError(kName, 0, "No edge corresponds to UVCurve", kSrc, __LINE__);
    // Out of its loop and on no edge, the curve is in no list any more: its
    // record is released here rather than left behind unreachable.
    (void)ax_RemoveUvc2DGeometry(pzUvc);
    (void)ax_FreeUVCrv(&pzUvc);
    return 0;
  }
  if (bLoopIsEmpty != 0 && bKeepLoop == 0) {
    iStatus = ax_dellop(bKeepFace, pzLoop);
    if (st_Failed(kName, iStatus, "ax_dellop", __LINE__)) return iStatus;
  }
  return st_ReleaseUvc(kName, pzUvc, pzEdge, " ax_RemoveFromList ");
}

int ax_DeleteUvc3(int bKeepLoop, int bKeepFace, int bKeepEdge, _AX_UVCRV* pzUvc) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_DeleteUvc3";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) {
    ax_ReportError(kName, 1, "ax_GetUvcEdge", kSrc, __LINE__);
    return 1;
  }
  if (ax_deluv2(bKeepLoop, bKeepFace, pzUvc) != 0) {
    ax_ReportError(kName, 2, "ax_deluv2", kSrc, __LINE__);
    return 2;
  }
  if (bKeepEdge != 0 || pzEdge == nullptr) return 0;
  void* pUvc = nullptr;
  if (ax_GetFirstElement(pzEdge, kEdgeUvcList, &pUvc) != 0) {
    ax_ReportError(kName, 3, "ax_GetEdgeFirstUvc", kSrc, __LINE__);
    return 3;
  }
  if (pUvc != nullptr) return 0;
  if (ax_dlega2(bKeepLoop, bKeepFace, pzEdge) != 0) {
    ax_ReportError(kName, 4, "ax_dlega2", kSrc, __LINE__);
    return 4;
  }
  return 0;
}

int ax_RemoveUvc2DGeometry(_AX_UVCRV* pzUvc) {
  using namespace ax_DeleteBrepElement_cpp;
  constexpr const char* kName = "ax_RemoveUvc2DGeometry";
  try {
    int iGeomStatus = 0;
    int iStatus = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus);
    if (st_Failed(kName, iStatus, "ax_GetUvcGeomStatus", __LINE__)) return iStatus;
    if (iGeomStatus == 0) return 0;
    _AX_UVGEOM* pzUvg = nullptr;
    iStatus = ax_GetUvcGeom(pzUvc, &pzUvg);
    if (st_Failed(kName, iStatus, "ax_GetUvcGeom", __LINE__)) return iStatus;
    if (pzUvg != nullptr) {
      iStatus = ax_FreeUVGeomGeometry(pzUvg);
      if (st_Failed(kName, iStatus, "ax_FreeUVGeomGeometry", __LINE__)) return iStatus;
    }
    iStatus = ax_SetGapUv3dViaUvc(pzUvc, -1);
    if (st_Failed(kName, iStatus, "ax_SetGapUv3dViaUvc", __LINE__)) return iStatus;
    iStatus = ax_SetUvcGeomStatus(pzUvc, 0);
    if (st_Failed(kName, iStatus, "ax_SetUvcGeomStatus", __LINE__)) return iStatus;
    if (pzUvg != nullptr) st_DeleteKfcElement(pzUvg, "pzKfcUVGeom != 0", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CleanElementBeforeDeletion(const char* acName, void* pElement) {
  using namespace ax_DeleteBrepElement_cpp;
  const int iStatus = ax_CleanElmDependentAttr(pElement);
  if (st_Failed(acName, iStatus, "ax_CleanElmDependentAttr", __LINE__)) return iStatus;
  const int iRefStatus = ax_CleanElementReferences(pElement);
  st_Failed(acName, iRefStatus, "ax_CleanElementReferences", __LINE__);
  return 0;
}
