// The next vertex use around a vertex.
#include "zuk_access/ax_GetVxeNext.h"

#include "zuk_access/ax_ElementNeighbour.h"

namespace ax_GetVxeNext_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVxeNext";
constexpr int kVertexUseList = 0;
}  // namespace ax_GetVxeNext_cpp

int ax_GetVxeNext(_AX_VTXEDG* pzVxe, _AX_VTXEDG** ppzNext) {
  using namespace ax_GetVxeNext_cpp;
  void* pNext = nullptr;
  const int iStatus = ax_GetNextElement(pzVxe, kVertexUseList, ppzNext == nullptr ? nullptr : &pNext);
  if (ppzNext != nullptr) *ppzNext = static_cast<_AX_VTXEDG*>(pNext);
  return iStatus;
}
