// Collecting the distinct edges of a loop.
#include "zuk_element/ax_CollectAllEdge.h"

#include <algorithm>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetLoopAllUVc.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_CollectAllEdge_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CollectAllEdge";
}  // namespace ax_CollectAllEdge_cpp

int ax_CollectAllEdgeInLoop(_AX_LOOP* pzLoop, int* pnEdge, _AX_EDGE*** papEdge) {
  using namespace ax_CollectAllEdge_cpp;
  constexpr const char* kName = "ax_CollectAllEdgeInLoop";
  try {
    if (pnEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nUvc = 0;
    KutAutoPtr<_AX_UVCRV*> zUvcs;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvcs.Ref()) != 0) throw kfc::KxuRuntimeError("st_CollectEdge", kSrc, __LINE__);
    std::vector<_AX_EDGE*> vecEdge;
    for (int i = 0; i < nUvc; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetUvcEdge(zUvcs.Get()[i], &pzEdge) != 0) throw kfc::KxuRuntimeError("st_CollectEdge", kSrc, __LINE__);
      if (pzEdge != nullptr && std::find(vecEdge.begin(), vecEdge.end(), pzEdge) == vecEdge.end())
        vecEdge.push_back(pzEdge);
    }
    *pnEdge = static_cast<int>(vecEdge.size());
    if (papEdge == nullptr || vecEdge.empty()) return 0;
    KutAutoPtr<_AX_EDGE*> zEdges;
    if (ax_calloc(vecEdge.size(), sizeof(_AX_EDGE*), &zEdges.Ref()) != 0)
      throw kfc::KxuRuntimeError("ax_calloc", kSrc, __LINE__);
    std::copy(vecEdge.begin(), vecEdge.end(), zEdges.Get());
    *papEdge = zEdges.Release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
