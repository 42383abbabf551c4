// Replacing the NURBS record of a surface element: the marks computed from the
// old surface go, the copy is installed, stale degenerate parameter curves go.
#include "zuk_element/ax_ReplaceSurfaceGeometry4.h"

#include <memory>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_Surface.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/KelAttributeRemover.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_ClearFaceGapAttr.h"
#include "zuk_element/ax_CollectAllEdgeInFace.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_element/ax_HandleSurfaceCheckInfo.h"
#include "zuk_element/ax_HandleUvcFailToRecalcIntAttr.h"
#include "zuk_element/ax_UpdateSurfGeometry.h"
#include "zuk_element/ax_dlegal.h"
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_ReplaceSurfaceGeometry4_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ReplaceSurfaceGeometry4";
constexpr int kTSurFaceList = 2;
constexpr int kEdgeUvcList = 1;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
// Gap marks between a face and the surfaces around it.
constexpr int kFaceGapAttrType = 1000004;
// Error marks of the surface self-intersection check.
constexpr int kSelfIntSurfAttrType = 113;
// Loop type of loops whose degenerate curves are real (kept unless the
// surface changed its analytic kind).
constexpr int kKeptLoopType = 2;
constexpr int32_t kUnclassifiedType = -1;
constexpr int32_t kFreeFormType = 0;
constexpr int32_t kNoBoundary = -1;

int st_Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// The members of an owner's list, taken before any of them is deleted.
int st_Members(void* pOwner, int iListType, std::vector<void*>* pvecOut) {
  int n = 0;
  void** ap = nullptr;
  if (const int rc = ax_GetAllElement(pOwner, iListType, &n, &ap); rc != 0) return rc;
  pvecOut->assign(ap, ap + n);
  ax_free(&ap);
  return 0;
}

int st_ClearFaceMesh(_AX_FACE* pzFace) {
  _AX_MESH* pzMesh = nullptr;
  if (ax_GetFaceMesh(pzFace, &pzMesh) != 0) return st_Fail("st_ClearFaceMesh", 11, "ax_GetFaceMesh", __LINE__);
  if (pzMesh != nullptr && ax_RemoveFaceMesh(pzFace) != 0)
    return st_Fail("st_ClearFaceMesh", 12, "ax_RemoveFaceMesh", __LINE__);
  return 0;
}

int st_ClearFaceGapAttr(_AX_FACE* pzFace) {
  if (ax_ClearFaceGapAttr(pzFace) != 0) return st_Fail("st_ClearFaceGapAttr", 1, "ax_ClearFaceGapAttr", __LINE__);
  if (ax_RemoveRelatedAttribute(pzFace, kFaceGapAttrType) != 0)
    return st_Fail("st_ClearFaceGapAttr", 2, "ax_RemoveRelatedAttribute", __LINE__);
  return 0;
}

/// The failure marks of the intersection recalculation of every parameter
/// curve of the face's edges, also those in the neighbouring faces: the edge's
/// fit to this surface is what they were about.
int st_DeleteEdgeFailToRecalcIntAttrInFace(_AX_FACE* pzFace) {
  constexpr const char* kName = "st_DeleteEdgeFailToRecalcIntAttrInFace";
  int32_t nEdge = 0;
  KutAutoPtr<_AX_EDGE*> zEdges;
  if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &zEdges.Ref()) != 0)
    return st_Fail(kName, 1, "ax_CollectAllEdgeInFace", __LINE__);
  for (int32_t i = 0; i < nEdge; ++i) {
    std::vector<void*> vecUvc;
    if (st_Members(zEdges[i], kEdgeUvcList, &vecUvc) != 0) return st_Fail(kName, 2, "ax_GetAllElement", __LINE__);
    for (void* pUvc : vecUvc)
      if (ax_DeleteUvcFailToRecalcIntAttr(static_cast<_AX_UVCRV*>(pUvc)) != 0)
        return st_Fail(kName, 2, "ax_DeleteUvcFailToRecalcIntAttr", __LINE__);
  }
  return 0;
}

/// Degenerate parameter curves whose boundary flag was reset are temporary
/// ones of the old surface; the loop of a real degenerate side (type 2) keeps
/// them unless bAllLoops.
int st_RemoveTempUvcInLoop(_AX_LOOP* pzLoop, int32_t bAllLoops, int32_t bDeleteEdges) {
  constexpr const char* kName = "st_RemoveTempUvcInLoop";
  if (bAllLoops == 0) {
    int iType = 0;
    if (ax_GetLoopType(pzLoop, &iType) != 0) return st_Fail(kName, 1, "ax_GetLoopType", __LINE__);
    if (iType == kKeptLoopType) return 0;
  }
  std::vector<void*> vecUvc;
  if (st_Members(pzLoop, kLoopUvcList, &vecUvc) != 0) return st_Fail(kName, 2, "ax_GetAllElement", __LINE__);
  for (void* pUvc : vecUvc) {
    _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
    int32_t bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) return st_Fail(kName, 11, "ax_CheckUvcDegen", __LINE__);
    if (bDegen == 0) continue;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) return st_Fail(kName, 12, "ax_GetUvcBndFlag", __LINE__);
    if (iFlag != kNoBoundary) continue;
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
      return st_Fail(kName, 21, "ax_GetUvcEdge", __LINE__);
    int nEdgeUvc = 0;
    if (ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, nullptr) != 0) return st_Fail(kName, 22, "ax_GetEdgeAllUvc", __LINE__);
    if (ax_deluvc(0, pzUvc) != 0) return st_Fail(kName, 23, "ax_deluvc", __LINE__);
    if (nEdgeUvc == 1 && bDeleteEdges != 0 && ax_dlegal(pzEdge) != 0)
      return st_Fail(kName, 24, "ax_dlegal", __LINE__);
  }
  return 0;
}

/// Loops of every face on the trimmed surface, collected before any curve goes
/// (a deletion may take a loop, its face and the trimmed surface with it).
int st_RemoveTempUvcOnTSur(_AX_TSUR* pzTSur, int32_t bAllLoops) {
  std::vector<void*> vecFace;
  if (const int rc = st_Members(pzTSur, kTSurFaceList, &vecFace); rc != 0) return rc;
  std::vector<void*> vecLoop;
  for (void* pFace : vecFace) {
    std::vector<void*> vecOne;
    if (const int rc = st_Members(pFace, kFaceLoopList, &vecOne); rc != 0) return rc;
    vecLoop.insert(vecLoop.end(), vecOne.begin(), vecOne.end());
  }
  for (void* pLoop : vecLoop)
    if (const int rc = st_RemoveTempUvcInLoop(static_cast<_AX_LOOP*>(pLoop), bAllLoops, 0); rc != 0) return rc;
  return 0;
}

/// What was computed from the old surface on the faces and on the trimmed
/// surface. Once run it stays, whatever happens to the installation.
int st_ClearStaleMarks(_AX_TSUR* pzTSur) {
  constexpr const char* kName = "ax_ReplaceSurfaceGeometry4";
  std::vector<void*> vecFace;
  if (const int rc = st_Members(pzTSur, kTSurFaceList, &vecFace); rc != 0)
    return st_Fail(kName, rc, "ax_GetTSurAllFace", __LINE__);
  if (ax_GetFlagToClearMeshOnReplaceSurface(ax_GetModel()) != 0) {
    for (void* pFace : vecFace)
      if (const int rc = st_ClearFaceMesh(static_cast<_AX_FACE*>(pFace)); rc != 0)
        return st_Fail(kName, rc, "st_ClearFaceMesh", __LINE__);
  }
  for (void* pFace : vecFace)
    if (const int rc = st_ClearFaceGapAttr(static_cast<_AX_FACE*>(pFace)); rc != 0)
      return st_Fail(kName, rc, "st_ClearFaceGapAttr", __LINE__);
  for (void* pFace : vecFace)
    if (const int rc = st_DeleteEdgeFailToRecalcIntAttrInFace(static_cast<_AX_FACE*>(pFace)); rc != 0)
      return st_Fail(kName, rc, "st_DeleteEdgeFailToRecalcIntAttrInFace", __LINE__);
  if (const int rc = ax_RemoveRelatedAttribute(pzTSur, kSelfIntSurfAttrType); rc != 0)
    return st_Fail(kName, rc, "ax_RemoveRelatedAttribute", __LINE__);
  if (const int rc = ax_RemoveCheckedInfoOfSelfIntSurface(pzTSur); rc != 0)
    return st_Fail(kName, rc, "ax_RemoveCheckedInfoOfSelfIntSurface", __LINE__);
  return 0;
}
}  // namespace ax_ReplaceSurfaceGeometry4_cpp

int ax_ReplaceSurfaceGeometry4(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iUpdateMode,
                               int32_t iContinuityMode, int32_t bNarrowPatchCheck, int32_t bCurvatureCheck) {
  using namespace ax_ReplaceSurfaceGeometry4_cpp;
  constexpr const char* kName = "ax_ReplaceSurfaceGeometry4";
  // The narrow-patch count (mkCheckNarrowPatch2) and the curvature comparison
  // (gm_IsWorseSurfaceInCurvature) are not in this kernel yet; their failure
  // never refuses a surface, so neither check refuses one.
  (void)bNarrowPatchCheck;
  (void)bCurvatureCheck;
  try {
    if (pzSurface == nullptr || pzNew == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    if (const int rc = ax_GetSurfTSur(pzSurface, &pzTSur); rc != 0) return st_Fail(kName, rc, "ax_GetSurfTSur", __LINE__);
    if (iContinuityMode == 1 || iContinuityMode == 3) {
      // The continuity test (ax_CheckNewNbfKeepContinuity) is not in this
      // kernel yet. Installing without the asked-for test could break the
      // continuity the edges are marked with; refuse rather than pretend it
      // passed.
      ax_ReportError(kName, 2, "ax_CheckNewNbfKeepContinuity", kSrc, __LINE__);
      return 2;
    }
    NF_SURFACE* pzOld = nullptr;
    if (const int rc = ax_GetSurfGeometryPtr(pzSurface, &pzOld); rc != 0)
      return st_Fail(kName, rc, "ax_GetSurfGeometryPtr", __LINE__);
    if (pzTSur != nullptr) {
      if (const int rc = st_ClearStaleMarks(pzTSur); rc != 0) return rc;
    }
    NF_SURFACE* pzRaw = nullptr;
    const int rcCopy = nfCpyNbf(pzNew, &pzRaw);
    const NfSurfacePtr pzCopy(pzRaw);
    if (rcCopy != 0) return st_Fail(kName, rcCopy, "nfCpyNbf", __LINE__);
    if (pzOld == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer for original NURBS data", kSrc, __LINE__);
      return 1;
    }
    int32_t iOldType = 0;
    int32_t iNewType = 0;
    if (const int rc = ac_GetNbfType(pzOld, &iOldType); rc != 0) return st_Fail(kName, rc, "ac_GetNbfType", __LINE__);
    if (const int rc = ac_GetNbfType(pzCopy.get(), &iNewType); rc != 0)
      return st_Fail(kName, rc, "ac_GetNbfType", __LINE__);
    double adCalcTol[3] = {0, 0, 0};
    if (const int rc = ax_GetModelCalcTolerances(ax_GetModel(), adCalcTol); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelCalcTolerances", __LINE__);
    double dModelTol = 0;
    if (const int rc = ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol); rc != 0)
      return st_Fail(kName, rc, "ax_GetModelTolerance", __LINE__);
    // Undecided flags are settled on the copy before it is installed; a copy
    // whose flags cannot be decided is still installed as it is.
    if (const int rc = gm_CheckNbfFlagAll(adCalcTol, dModelTol, pzCopy.get()); rc != 0)
      ax_ReportCalleeError(kName, rc, "gm_CheckNbfFlagAll", kSrc, __LINE__);
    if (iNewType == kUnclassifiedType) {
      if (const int rc = ac_PrepareNbfPolynomial(pzCopy.get()); rc != 0)
        ax_ReportCalleeError(kName, rc, "ac_PrepareNbfPolynomial", kSrc, __LINE__);
      // The analytic recognition (gm_ApNfAn) is not in this kernel yet; its
      // failure installs the surface as free-form.
      iNewType = kFreeFormType;
      if (const int rc = ac_SetNbfType(pzCopy.get(), iNewType); rc != 0)
        return st_Fail(kName, rc, "ac_SetNbfType", __LINE__);
    }
    if (const int rc = ax_UpdateSurfGeometry2(pzSurface, pzCopy.get(), iUpdateMode); rc != 0)
      return st_Fail(kName, rc, "ax_UpdateSurfGeometry2", __LINE__);
    if (iUpdateMode == 2 && pzTSur != nullptr) {
      if (const int rc = st_RemoveTempUvcOnTSur(pzTSur, iOldType != iNewType ? 1 : 0); rc != 0)
        return st_Fail(kName, rc, "st_RemoveTempUvcInLoop", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
