// Topological closedness of a shell.
#include "zuk_element/ax_IsClosedShell.h"

#include <cstdint>
#include <unordered_set>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_HandleDoForAllResult.h"
#include "zuk_support/KutAutoPtr.h"

namespace ax_IsClosedShell_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_IsClosedShell";
constexpr const char* kStep = "st_ContinueIfCloseInTFace";
constexpr int kShellTFaceList = 6;
constexpr int kFaceTFaceList = 5;
constexpr int kFaceLoopList = 4;
constexpr int kLoopUvcList = 3;
constexpr int kOpen = -1;

struct Context {
  _AX_SHELL* pzShell;
  std::unordered_set<void*> setEdge;  // edges already looked at
};

void st_Require(bool bOk, const char* acWhat, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeError(acWhat, kSrc, iLine);
}

/// The number of trimmed faces of the shell that use the edge.
int st_UsesInShell(_AX_EDGE* pzEdge, _AX_SHELL* pzShell) {
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> zUvcs;
  st_Require(ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.Ref()) == 0, "ax_GetEdgeAllUvc", __LINE__);
  int nUse = 0;
  for (int i = 0; i < nUvc; ++i) {
    _AX_FACE* pzFace = nullptr;
    st_Require(ax_GetUvcFace(zUvcs.Get()[i], &pzFace) == 0, "ax_GetUvcFace", __LINE__);
    void* pTFace = nullptr;
    st_Require(ax_GetFirstElement(pzFace, kFaceTFaceList, &pTFace) == 0, "ax_GetFirstElement", __LINE__);
    for (void* pFirst = pTFace; pTFace != nullptr;) {
      _AX_SHELL* pzOwner = nullptr;
      st_Require(ax_GetTFaceShell(static_cast<_AX_TFACE*>(pTFace), &pzOwner) == 0, "ax_GetTFaceShell", __LINE__);
      if (pzOwner == pzShell) ++nUse;
      st_Require(ax_GetNextElement(pTFace, kFaceTFaceList, &pTFace) == 0, "ax_GetNextElement", __LINE__);
      if (pTFace == pFirst) break;  // lists are rings
    }
  }
  return nUse;
}

/// Goes on (0) while every new edge of the trimmed face's loops is used twice
/// in the shell; kOpen at the first that is not.
int st_ContinueIfCloseInTFace(void* pTFace, void* pData) {
  Context& z = *static_cast<Context*>(pData);
  try {
    void* pFace = nullptr;
    st_Require(ax_GetParentElement(pTFace, kFaceTFaceList, &pFace) == 0 && pFace != nullptr, "ax_GetTFaceFace",
               __LINE__);
    void* pLoop = nullptr;
    st_Require(ax_GetFirstElement(pFace, kFaceLoopList, &pLoop) == 0, "ax_GetFirstElement", __LINE__);
    for (void* pFirstLoop = pLoop; pLoop != nullptr;) {
      void* pUvc = nullptr;
      st_Require(ax_GetFirstElement(pLoop, kLoopUvcList, &pUvc) == 0, "ax_GetFirstElement", __LINE__);
      for (void* pFirstUvc = pUvc; pUvc != nullptr;) {
        _AX_EDGE* pzEdge = nullptr;
        st_Require(ax_GetUvcEdge(static_cast<_AX_UVCRV*>(pUvc), &pzEdge) == 0, "ax_GetUvcEdge", __LINE__);
        if (z.setEdge.insert(pzEdge).second) {
          int32_t bDegen = 0;
          st_Require(ax_IsEdgeDegenCurve(pzEdge, &bDegen) == 0, "ax_IsEdgeDegenCurve", __LINE__);
          if (bDegen == 0 && st_UsesInShell(pzEdge, z.pzShell) != 2) return kOpen;
        }
        st_Require(ax_GetNextElement(pUvc, kLoopUvcList, &pUvc) == 0, "ax_GetNextElement", __LINE__);
        if (pUvc == pFirstUvc) break;
      }
      st_Require(ax_GetNextElement(pLoop, kFaceLoopList, &pLoop) == 0, "ax_GetNextElement", __LINE__);
      if (pLoop == pFirstLoop) break;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kStep, kSrc)
}
}  // namespace ax_IsClosedShell_cpp

int ax_IsClosedShellFromTopology(_AX_SHELL* pzShell, int* piResult) {
  using namespace ax_IsClosedShell_cpp;
  constexpr const char* kName = "ax_IsClosedShellFromTopology";
  try {
    if (piResult == nullptr) throw kfc::KxuRuntimeError("piResult != 0", kSrc, __LINE__);
    *piResult = -1;
    Context zContext{pzShell, {}};
    const int iRc =
        ax_DoForAllWithData(pzShell, kShellTFaceList, st_ContinueIfCloseInTFace, kAxDoForAllStopAtError, &zContext);
    if (iRc > 0) throw kfc::KxuRuntimeError(kStep, kSrc, __LINE__);
    *piResult = iRc == 0 ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
