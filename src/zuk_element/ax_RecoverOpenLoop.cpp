// The per-curve step of the open-loop recovery of faces.
#include "zuk_element/ax_RecoverOpenLoop.h"

#include <cmath>

#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_element/ax_mrgvtx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RecoverOpenLoop_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_RecoverOpenLoop";
constexpr int kStatusNotAlongLoop = -1;

// The vertex at one end of the curve's edge taken along the loop: with bStart,
// where the curve starts, else where it ends. A direction flag other than 1 or
// -1 gives kStatusNotAlongLoop and no vertex.
int st_GetVertexAlongLoop(_AX_UVCRV* pzUvc, bool bStart, int iFlagCode, int iEdgeCode, int iFirstVertexCode,
                          _AX_VERTEX** ppzVertex) {
  constexpr const char* kName = "st_CheckEachUvc";
  int iFlag = 0;
  if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0) {
    ax_ReportCalleeError(kName, iFlagCode, "ax_GetUvcDirectionFlag", kSrc, __LINE__);
    return iFlagCode;
  }
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) {
    ax_ReportCalleeError(kName, iEdgeCode, "ax_GetUvcEdge", kSrc, __LINE__);
    return iEdgeCode;
  }
  if (iFlag != 1 && iFlag != -1) return kStatusNotAlongLoop;
  // The edge's start is where a same-direction curve starts; its end is where
  // such a curve ends. A reversed curve swaps them.
  const bool bEdgeStart = bStart == (iFlag == 1);
  const int iCode = iFlag == 1 ? iFirstVertexCode : iFirstVertexCode + 1;
  if (bEdgeStart ? ax_GetEdgeStartVertex(pzEdge, ppzVertex) != 0 : ax_GetEdgeEndVertex(pzEdge, ppzVertex) != 0) {
    ax_ReportCalleeError(kName, iCode, bEdgeStart ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex", kSrc, __LINE__);
    return iCode;
  }
  return 0;
}
}  // namespace ax_RecoverOpenLoop_cpp

int st_CheckEachUvc(void* pUvc) {
  using namespace ax_RecoverOpenLoop_cpp;
  constexpr const char* kName = "st_CheckEachUvc";
  _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(pUvc);
  _AX_UVCRV* pzPrev = nullptr;
  if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr) {
    ax_ReportCalleeError(kName, 11, "ax_GetUvcPrevInLoop", kSrc, __LINE__);
    return 11;
  }
  _AX_VERTEX* pzStart = nullptr;
  if (const int iStatus = st_GetVertexAlongLoop(pzUvc, true, 12, 13, 14, &pzStart); iStatus != 0)
    return iStatus == kStatusNotAlongLoop ? 0 : iStatus;
  // The previous curve's end along the loop: 23 its edge's end vertex (flag
  // 1), 24 its start vertex (flag -1).
  _AX_VERTEX* pzEnd = nullptr;
  if (const int iStatus = st_GetVertexAlongLoop(pzPrev, false, 21, 22, 23, &pzEnd); iStatus != 0)
    return iStatus == kStatusNotAlongLoop ? 0 : iStatus;
  if (pzStart == pzEnd) return 0;
  double dTol = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0) {
    ax_ReportCalleeError(kName, 31, "ax_GetModelTolerance", kSrc, __LINE__);
    return 31;
  }
  double adStart[3] = {0.0, 0.0, 0.0};
  if (ax_GetVertexGeometry(pzStart, adStart) != 0) {
    ax_ReportCalleeError(kName, 32, "ax_GetVertexGeometry", kSrc, __LINE__);
    return 32;
  }
  double adEnd[3] = {0.0, 0.0, 0.0};
  if (ax_GetVertexGeometry(pzEnd, adEnd) != 0) {
    ax_ReportCalleeError(kName, 33, "ax_GetVertexGeometry", kSrc, __LINE__);
    return 33;
  }
  const double dDist = std::sqrt((adStart[0] - adEnd[0]) * (adStart[0] - adEnd[0]) +
                                 (adStart[1] - adEnd[1]) * (adStart[1] - adEnd[1]) +
                                 (adStart[2] - adEnd[2]) * (adStart[2] - adEnd[2]));
  if (!(dDist < dTol)) return 0;
  if (ax_mrgvtx(pzStart, &pzEnd) != 0) {
    ax_ReportCalleeError(kName, 34, "ax_mrgvtx", kSrc, __LINE__);
    return 34;
  }
  return 0;
}
