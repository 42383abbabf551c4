#include "zuk_access/ax_GetVxeVertex.h"

#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_list/ax_ElementListCalls.h"

namespace ax_GetVxeVertex_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVxeVertex";
constexpr int kVertexUseList = 0;
constexpr int kTSurfaceFaceList = 2;
}  // namespace ax_GetVxeVertex_cpp

int ax_GetVxeVertex(void* pVxe, void** ppVertex) {
  using namespace ax_GetVxeVertex_cpp;
  return ax_GetParentElement(pVxe, kVertexUseList, ppVertex);
}

int ax_GetTSurFirstFace(void* pTSur, void** ppFace) {
  using namespace ax_GetVxeVertex_cpp;
  return ax_GetFirstElement(pTSur, kTSurfaceFaceList, ppFace);
}
