// Shortcuts over element lists: loop curves and the edges around a vertex.
#include "zuk_access/ax_GetLoopAllUVc.h"

#include "zuk_access/ax_GetVertexData.h"
#include "zuk_list/ax_GetAllElement.h"

namespace ax_GetLoopAllUVc_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_access/ax_GetLoopAllUVc";
constexpr int kLoopUvcList = 3;
}  // namespace ax_GetLoopAllUVc_cpp

int ax_GetLoopAllUVc(_AX_LOOP* pzLoop, int* pnUvc, _AX_UVCRV*** papUvc) {
  using namespace ax_GetLoopAllUVc_cpp;
  return ax_GetAllElement(pzLoop, kLoopUvcList, pnUvc, reinterpret_cast<void***>(papUvc));
}

int ax_GetVertexAllEdge2NoVxe(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge) {
  return ax_GetVertexAllEdge2(pzVertex, pnEdge, papEdge, nullptr);
}
