// Where a face and an edge meet.
#include "zuk_access/ax_GetLoopFromFaceAndEdge.h"

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetLoopFromFaceAndEdge_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetLoopFromFaceAndEdge";
}  // namespace ax_GetLoopFromFaceAndEdge_cpp

int ax_GetUvcFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_UVCRV** ppzUvc) {
  using namespace ax_GetLoopFromFaceAndEdge_cpp;
  constexpr const char* kName = "ax_GetUvcFromFaceAndEdge";
  if (ppzUvc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *ppzUvc = nullptr;
  int nUvc = 0;
  _AX_UVCRV** apzUvc = nullptr;
  if (const int iStatus = ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetEdgeAllUvc", kSrc, __LINE__);
    return 1;
  }
  int iResult = -1;
  for (int i = 0; i < nUvc; ++i) {
    _AX_FACE* pzUvcFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(apzUvc[i], &pzUvcFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
      iResult = 11;
      break;
    }
    if (pzUvcFace == pzFace) {
      *ppzUvc = apzUvc[i];
      iResult = 0;
      break;
    }
  }
  ax_free(&apzUvc);
  return iResult;
}

int ax_GetLoopFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_LOOP** ppzLoop) {
  using namespace ax_GetLoopFromFaceAndEdge_cpp;
  constexpr const char* kName = "ax_GetLoopFromFaceAndEdge";
  if (ppzLoop == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *ppzLoop = nullptr;
  _AX_UVCRV* pzUvc = nullptr;
  const int iStatus = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc);
  if (iStatus == -1) return -1;
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetUvcFromFaceAndEdge", kSrc, __LINE__);
    return 1;
  }
  if (const int iLoopStatus = ax_GetUvcLoop(pzUvc, ppzLoop); iLoopStatus != 0) {
    ax_ReportError(kName, iLoopStatus, "ax_GetUvcLoop", kSrc, __LINE__);
    return 2;
  }
  return 0;
}
