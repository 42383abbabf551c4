// Removal of the gap marks of a face.
#include "zuk_element/ax_ClearFaceGapAttr.h"

#include <algorithm>
#include <vector>

#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"
#include "zuk_element/ax_MarkVtxSurfGap.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ClearFaceGapAttr_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_ClearFaceGapAttr";
constexpr int kFaceAttrUseList = 22;
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;

int st_Fail(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// The face's vertex-surface gap marks, each once, gathered before any goes
/// (a deleted mark takes its uses out of the face's list).
int st_CollectVertexGapMarks(_AX_FACE* pzFace, std::vector<_AX_ATTRIBUTE*>* pvecOut) {
  constexpr const char* kName = "ax_ClearFaceGapAttr";
  int nUse = 0;
  KutAutoPtr<void*> zUses;
  if (ax_GetAllElement(pzFace, kFaceAttrUseList, &nUse, &zUses.Ref()) != 0)
    return st_Fail(kName, 2, "ax_GetAllElement", __LINE__);
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (ax_GetAtuAttribute(zUses[i], &pzAttr) != 0) return st_Fail(kName, 3, "ax_GetAtuAttribute", __LINE__);
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) return st_Fail(kName, 4, "ax_GetAttrType", __LINE__);
    if (iType != kAxVertexSurfGapAttrType) continue;
    if (std::find(pvecOut->begin(), pvecOut->end(), pzAttr) == pvecOut->end()) pvecOut->push_back(pzAttr);
  }
  return 0;
}

int st_RemoveUvcGap(void* pUvc, void*) {
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  int bMarked = 0;
  if (const int rc = ax_GapIsMarkedToUvc(pzUvc, &bMarked, nullptr); rc != 0) return rc;
  return bMarked != 0 ? ax_RemoveGapUvcMark(pzUvc) : 0;
}

int st_RemoveEdgeUv3dGap(void* pUvc, void*) {
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  int bMarked = 0;
  if (const int rc = ax_GetGapUv3dViaUvc(pzUvc, &bMarked, nullptr); rc != 0) return rc;
  return bMarked != 0 ? ax_SetGapUv3dViaUvc(pzUvc, -1) : 0;
}

struct CurveStep {
  zuk::KliElementFunc pfStep;
};

/// One loop: the step on each parameter curve, going on past failures.
int st_WalkLoop(void* pLoop, void* pStep) {
  return ax_DoForAllWithData(pLoop, kLoopUvcList, static_cast<CurveStep*>(pStep)->pfStep, kAxDoForAllIgnoreError,
                             nullptr);
}

int st_WalkFace(_AX_FACE* pzFace, zuk::KliElementFunc pfStep) {
  CurveStep zStep{pfStep};
  return ax_DoForAllWithData(pzFace, kFaceLoopList, st_WalkLoop, kAxDoForAllIgnoreError, &zStep);
}
}  // namespace ax_ClearFaceGapAttr_cpp

int ax_ClearFaceGapAttr(_AX_FACE* pzFace) {
  using namespace ax_ClearFaceGapAttr_cpp;
  constexpr const char* kName = "ax_ClearFaceGapAttr";
  if (pzFace == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  std::vector<_AX_ATTRIBUTE*> vecMarks;
  if (const int rc = st_CollectVertexGapMarks(pzFace, &vecMarks); rc != 0) return rc;
  for (_AX_ATTRIBUTE* pzAttr : vecMarks)
    if (ax_delatr(&pzAttr) != 0) return st_Fail(kName, 5, "ax_delatr", __LINE__);
  if (st_WalkFace(pzFace, st_RemoveUvcGap) != 0) return st_Fail(kName, 11, "ax_DoForAll", __LINE__);
  if (st_WalkFace(pzFace, st_RemoveEdgeUv3dGap) != 0) return st_Fail(kName, 11, "ax_DoForAll", __LINE__);
  return 0;
}
