// The check-log lines of the EdgeTerminalGap category.
#include "zuk_check/ck_WriteLogEdgeTerminalGap.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeTerminalGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeTerminalGap";
constexpr const char* kName = "ck_WriteLogEdgeTerminalGap";
}  // namespace ck_WriteLogEdgeTerminalGap_cpp

int ck_WriteLogEdgeTerminalGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeTerminalGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoEdgeTerminalGap(pzAttr, &pzVertex, &apzEdge[0], &apzEdge[1], &dGap);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeTerminalGap", kSrc, __LINE__);
      return 11;
    }
    long iVertexId = 0;
    long aiEdgeId[2] = {0, 0};
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzVertex, 11, &iVertexId); iCode != 0) return iCode;
    for (int i = 0; i < 2; ++i)
      if (const int iCode = ck_GetLogElementId(kName, kSrc, apzEdge[i], 12, &aiEdgeId[i]); iCode != 0) return iCode;
    int iMode = 0;
    if (const int iCode = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iCode != 0) return iCode;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 801, 1, ",,%ld,%ld,%ld,%lf\n", iVertexId, aiEdgeId[0], aiEdgeId[1], dGap);
      return 0;
    }
    char acEdge1[kCkIdentificationSize];
    char acEdge2[kCkIdentificationSize];
    ck_GetIdentificationText(apzEdge[0], acEdge1);
    ck_GetIdentificationText(apzEdge[1], acEdge2);
    if (iMode == 1) {
      char acVertex[kCkIdentificationSize];
      ck_GetIdentificationText(pzVertex, acVertex);
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf\n", iVertexId, aiEdgeId[0], aiEdgeId[1], acVertex, acEdge1,
                  acEdge2, dGap);
      return 0;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    ax_GetVertexGeometry(pzVertex, adPoint);  // a vertex without a point is shown at the origin
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,,%lf,%lf,%lf,,Gap: %lf [mm]\n", acEdge1, acEdge2, adPoint[0], adPoint[1],
                adPoint[2], dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeTerminalGap_cpp::kName, ck_WriteLogEdgeTerminalGap_cpp::kSrc)
}
