// The edges that meet at a vertex.
#include "zuk_access/ax_gtegvx.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_gtegvx_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_gtegvx";
constexpr int kVertexVxeList = 0;

// A block from ax_calloc that goes back to ax_free unless handed over.
struct HandleArray {
  kfc::KxmObjectHeader** p = nullptr;
  ~HandleArray() { ax_free(&p); }
  kfc::KxmObjectHeader** Release() { return std::exchange(p, nullptr); }
};
}  // namespace ax_gtegvx_cpp

int ax_gtegvx(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge) {
  using namespace ax_gtegvx_cpp;
  constexpr const char* kName = "ax_gtegvx";
  try {
    if (pzVertex == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pnEdge == nullptr) {
      ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
      return 2;
    }
    HandleArray zVxes;
    int nVxe = 0;
    const int iList = ax_GetAllElement(pzVertex, kVertexVxeList, &nVxe, reinterpret_cast<void***>(&zVxes.p));
    if (iList != 0) {
      ax_ReportError(kName, iList, "ax_GetAllElement", kSrc, __LINE__);
      return iList;
    }
    HandleArray zEdges;
    int nEdge = 0;
    if (nVxe > 0) {
      const int iAlloc = ax_calloc(static_cast<std::size_t>(nVxe), sizeof(_AX_EDGE*), &zEdges.p);
      if (iAlloc != 0) {
        ax_ReportError(kName, iAlloc, "ax_calloc", kSrc, __LINE__);
        return iAlloc;
      }
      for (int i = 0; i < nVxe; ++i) {
        _AX_EDGE* pzEdge = nullptr;
        const int iEdge = ax_GetVxeEdge(zVxes.p[i], &pzEdge);
        if (iEdge != 0) {
          ax_ReportError(kName, iEdge, "ax_GetVxeEdge", kSrc, __LINE__);
          return iEdge;
        }
        if (std::find(zEdges.p, zEdges.p + nEdge, pzEdge) == zEdges.p + nEdge) zEdges.p[nEdge++] = pzEdge;
      }
    }
    *pnEdge = nEdge;
    if (papEdge != nullptr) *papEdge = zEdges.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
