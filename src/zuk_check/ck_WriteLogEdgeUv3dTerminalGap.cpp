// The check-log line of the EdgeUv3dTerminalGap category.
#include "zuk_check/ck_WriteLogEdgeUv3dTerminalGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeUv3dTerminalGap.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeUv3dTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeUv3dTerminalGap";
constexpr const char* kName = "ck_WriteLogEdgeUv3dTerminalGap";

// The element's id; a failure is reported under this step's name.
int st_GetIndex(const void* pElement, long* plId) {
  int iId = 0;
  if (const int iStatus = ax_getidx(pElement, &iId); iStatus != 0) {
    ax_ReportError("st_GetIndex", iStatus, "ax_getidx", kSrc, __LINE__);
    return iStatus;
  }
  *plId = iId;
  return 0;
}
}  // namespace ck_WriteLogEdgeUv3dTerminalGap_cpp

int ck_WriteLogEdgeUv3dTerminalGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeUv3dTerminalGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "null file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    _AX_EDGE* pzEdge1 = nullptr;
    _AX_EDGE* pzEdge2 = nullptr;
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoEdgeUv3dTerminalGap(pzAttr, &pzVertex, &pzEdge1, &pzEdge2, &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeUv3dTerminalGap", kSrc, __LINE__);
      return 2;
    }
    void* const apElement[3] = {pzVertex, pzEdge1, pzEdge2};
    const int iMode = ch_GetFlagWriteIdentification();
    char aacIdent[3][kCkIdentificationSize] = {};
    if (iMode == 0 || iMode == 1) {
      long alId[3] = {0, 0, 0};
      for (int i = 0; i < 3; ++i)
        if (st_GetIndex(apElement[i], &alId[i]) != 0) {
          ax_ReportError(kName, 3, "st_GetIndex", kSrc, __LINE__);
          return 3;
        }
      if (iMode == 0) {
        ck_WriteLogLine(pzFile, 10601, 1, ",,%ld,%ld,%ld,%lf\n", alId[0], alId[1], alId[2], dGap);
        return 0;
      }
      for (int i = 0; i < 3; ++i) ck_GetIdentificationText(apElement[i], aacIdent[i]);
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", alId[0], alId[1], alId[2], aacIdent[0], aacIdent[1],
                  aacIdent[2], dGap);
      return 0;
    }
    if (iMode != 2) return 0;
    // Edge 1, edge 2, then the vertex, each with its code.
    constexpr int kOrder[3][2] = {{1, 5}, {2, 6}, {0, 11}};
    for (const auto& aiStep : kOrder)
      if (const int iStatus = ck_GetIdentificationText(apElement[aiStep[0]], aacIdent[aiStep[0]]); iStatus > 0) {
        ax_ReportError(kName, iStatus, "ax_GetIdentification", kSrc, __LINE__);
        return aiStep[1];
      }
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetVertexGeometry(static_cast<_AX_VERTEX*>(apElement[0]), adPoint); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetVertexGeometry", kSrc, __LINE__);
      return 7;
    }
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", aacIdent[1], aacIdent[2], aacIdent[0],
                adPoint[0], adPoint[1], adPoint[2], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeUv3dTerminalGap_cpp::kName, ck_WriteLogEdgeUv3dTerminalGap_cpp::kSrc)
}
