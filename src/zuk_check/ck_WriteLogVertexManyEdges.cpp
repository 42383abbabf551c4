// The check-log lines of the VertexManyEdges category.
#include "zuk_check/ck_WriteLogVertexManyEdges.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVertexManyEdges.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVertexManyEdges_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVertexManyEdges";
constexpr const char* kName = "ck_WriteLogVertexManyEdges";

// The use's edge and whether its curve is degenerate. Codes 21, 91, 92.
int st_EdgeOfUse(_AX_VTXEDG* pzUse, _AX_EDGE** ppzEdge, int* pbDegenerate) {
  if (const int iStatus = ax_GetVxeEdge(pzUse, ppzEdge); iStatus != 0 || *ppzEdge == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetVxeEdge", kSrc, __LINE__);
    return 21;
  }
  _AX_CURVE* pzCurve = nullptr;
  if (const int iStatus = ax_GetEdgeCurve(*ppzEdge, &pzCurve); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetEdgeCurve", kSrc, __LINE__);
    return 91;
  }
  int32_t iFlag = 0;
  if (const int iStatus = ax_GetCurveDegenFlag(pzCurve, &iFlag); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetCurveDegenFlag", kSrc, __LINE__);
    return 92;
  }
  *pbDegenerate = iFlag == 1 ? 1 : 0;
  return 0;
}
}  // namespace ck_WriteLogVertexManyEdges_cpp

int ck_WriteLogVertexManyEdges(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVertexManyEdges_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    if (const int iStatus = ck_GetErrorInfoVertexManyEdges(pzAttr, &pzVertex); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVertexManyEdges", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVertex, 12, &lId); iStatus != 0) return iStatus;
    int nUse = 0;
    KutAutoPtr<_AX_VTXEDG*> zUses;
    if (const int iStatus = ax_GetVertexAllVxe(pzVertex, &nUse, &zUses.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetVertexAllVxe", kSrc, __LINE__);
      return 13;
    }
    int nEdge = 0;
    for (int i = 0; i < nUse; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      int bDegenerate = 0;
      if (const int iStatus = st_EdgeOfUse(zUses.Get()[i], &pzEdge, &bDegenerate); iStatus != 0) return iStatus;
      if (bDegenerate == 0) ++nEdge;
    }
    ck_WriteLogLine(pzFile, 7601, 0, "   Vertex ID[%ld], Edge Num = %ld\n", lId, static_cast<long>(nEdge));
    int nWritten = 0;
    for (int i = 0; i < nUse; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      int bDegenerate = 0;
      if (const int iStatus = st_EdgeOfUse(zUses.Get()[i], &pzEdge, &bDegenerate); iStatus != 0) return iStatus;
      if (bDegenerate != 0) continue;
      long lEdgeId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 22, &lEdgeId); iStatus != 0) return iStatus;
      ++nWritten;
      ck_WriteLogLine(pzFile, 7602, nWritten == nEdge ? 1 : 0, "       Edge ID = %ld\n", lEdgeId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogVertexManyEdges_cpp::kName, ck_WriteLogVertexManyEdges_cpp::kSrc)
}
