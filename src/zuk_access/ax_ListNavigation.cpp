// Kernel entry points that step along the B-rep and attribute-use lists.
#include "zuk_access/ax_ListNavigation.h"

#include "geometry_core/er_ErrorStack.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace ax_ListNavigation_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ListNavigation";
constexpr int kVertexUseList = 0;
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kElementAtuList = 17;

template <class T>
void** st_Out(T** ppOut) {
  return reinterpret_cast<void**>(ppOut);
}
}  // namespace ax_ListNavigation_cpp

int ax_GetFaceFirstLoop(_AX_FACE* pzFace, _AX_LOOP** ppzLoop) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetFirstElement(pzFace, kFaceLoopList, st_Out(ppzLoop));
}

int ax_GetLoopNextInFace(_AX_LOOP* pzLoop, _AX_LOOP** ppzNext) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetNextElement(pzLoop, kFaceLoopList, st_Out(ppzNext));
}

int ax_GetLoopFirstUvc(_AX_LOOP* pzLoop, _AX_UVCRV** ppzUvc) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetFirstElement(pzLoop, kLoopUvcList, st_Out(ppzUvc));
}

int ax_GetFaceTSur(_AX_FACE* pzFace, _AX_TSUR** ppzTSur) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetParentElement(pzFace, kTSurFaceList, st_Out(ppzTSur));
}

int ax_GetFaceNextOnTSur(_AX_FACE* pzFace, _AX_FACE** ppzNext) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetNextElement(pzFace, kTSurFaceList, st_Out(ppzNext));
}

int ax_GetVertexFirstVtxEdg(_AX_VERTEX* pzVertex, _AX_VTXEDG** ppzVxe) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetFirstElement(pzVertex, kVertexUseList, st_Out(ppzVxe));
}

int ax_GetAtuNextNextInElement(void* pAtu, void** ppNextAtu) {
  using namespace ax_ListNavigation_cpp;
  return ax_GetNextElement(pAtu, kElementAtuList, ppNextAtu);
}

int ax_GetLoopAllEdge(_AX_LOOP* pzLoop, int* pnEdge, _AX_EDGE*** papEdge) {
  using namespace ax_ListNavigation_cpp;
  constexpr const char* kName = "ax_GetLoopAllEdge";
  if (papEdge == nullptr) {
    if (ax_GetAllElement(pzLoop, kLoopUvcList, pnEdge, nullptr) != 0) {
      erPush(kName, 3, "ax_GetLoopAllUVc Error");
      return 3;
    }
    return 0;
  }
  _AX_UVCRV** apUvc = nullptr;
  if (ax_GetAllElement(pzLoop, kLoopUvcList, pnEdge, reinterpret_cast<void***>(&apUvc)) != 0) {
    erPush(kName, 1, "ax_GetLoopAllUVc Error");
    return 1;
  }
  // Each entry is replaced in place by its edge: the block becomes the result.
  for (int i = 0; i < *pnEdge; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(apUvc[i], &pzEdge) != 0) {
      ax_free(&apUvc);
      erPush(kName, 2, "ax_GetUvcEdge Error");
      return 2;
    }
    apUvc[i] = pzEdge;
  }
  *papEdge = apUvc;
  return 0;
}
