// Finding the loop through which a face uses an edge.
#include "zuk_element/ax_GetLoopFromFaceAndEdge.h"

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetLoopFromFaceAndEdge_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetLoopFromFaceAndEdge";
}  // namespace ax_GetLoopFromFaceAndEdge_cpp

int ax_GetLoopFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_LOOP** ppzLoop) {
  using namespace ax_GetLoopFromFaceAndEdge_cpp;
  constexpr const char* kName = "ax_GetLoopFromFaceAndEdge";
  int nUvc = 0;
  KutAutoPtr<_AX_UVCRV*> zUvcs;
  if (ppzLoop == nullptr || ax_GetEdgeAllUvc(pzEdge, &nUvc, &zUvcs.Ref()) != 0) {
    ax_ReportError(kName, 1, "ax_GetUvcFromFaceAndEdge", kSrc, __LINE__);
    return 1;
  }
  for (int i = 0; i < nUvc; ++i) {
    _AX_FACE* pzUseFace = nullptr;
    if (ax_GetUvcFace(zUvcs.Get()[i], &pzUseFace) != 0) {
      ax_ReportError(kName, 1, "ax_GetUvcFromFaceAndEdge", kSrc, __LINE__);
      return 1;
    }
    if (pzUseFace != pzFace) continue;
    if (ax_GetUvcLoop(zUvcs.Get()[i], ppzLoop) != 0) {
      ax_ReportError(kName, 2, "ax_GetUvcLoop", kSrc, __LINE__);
      return 2;
    }
    return 0;
  }
  return -1;
}
