// The faces that use an edge.
#include "zuk_access/ax_gtfueg.h"

#include <cstddef>
#include <utility>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_gtfueg_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_gtfueg";
constexpr int kEdgeUvcList = 1;

// A block from ax_calloc that goes back to ax_free unless handed over.
struct HandleArray {
  kfc::KxmObjectHeader** p = nullptr;
  ~HandleArray() { ax_free(&p); }
  kfc::KxmObjectHeader** Release() { return std::exchange(p, nullptr); }
};
}  // namespace ax_gtfueg_cpp

int ax_gtfueg(_AX_EDGE* pzEdge, int* pnFace, _AX_UVCRV*** papUvc, _AX_FACE*** papFace) {
  using namespace ax_gtfueg_cpp;
  constexpr const char* kName = "ax_gtfueg";
  try {
    if (pzEdge == nullptr || pnFace == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    HandleArray zUvcs;
    int nUvc = 0;
    const int iList = ax_GetAllElement(pzEdge, kEdgeUvcList, &nUvc, reinterpret_cast<void***>(&zUvcs.p));
    if (iList != 0) {
      ax_ReportError(kName, iList, "ax_GetAllElement", kSrc, __LINE__);
      return iList;
    }
    HandleArray zFaces;
    if (papFace != nullptr && nUvc > 0) {
      const int iAlloc = ax_calloc(static_cast<std::size_t>(nUvc), sizeof(_AX_FACE*), &zFaces.p);
      if (iAlloc != 0) {
        ax_ReportError(kName, iAlloc, "ax_calloc", kSrc, __LINE__);
        return iAlloc;
      }
      for (int i = 0; i < nUvc; ++i) {
        _AX_LOOP* pzLoop = nullptr;
        const int iLoop = ax_GetUvcLoop(zUvcs.p[i], &pzLoop);
        if (iLoop != 0) {
          ax_ReportError(kName, iLoop, "ax_GetUvcLoop", kSrc, __LINE__);
          return iLoop;
        }
        const int iFace = ax_GetLoopFace(pzLoop, &zFaces.p[i]);
        if (iFace != 0) {
          ax_ReportError(kName, iFace, "ax_GetLoopFace", kSrc, __LINE__);
          return iFace;
        }
      }
    }
    *pnFace = nUvc;
    if (papFace != nullptr) *papFace = zFaces.Release();
    if (papUvc != nullptr) *papUvc = zUvcs.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
