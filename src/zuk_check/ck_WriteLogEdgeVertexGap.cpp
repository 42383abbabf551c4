// The check-log lines of the EdgeVertexGap category.
#include "zuk_check/ck_WriteLogEdgeVertexGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeVertexGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeVertexGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeVertexGap";
constexpr const char* kName = "ck_WriteLogEdgeVertexGap";
}  // namespace ck_WriteLogEdgeVertexGap_cpp

int ck_WriteLogEdgeVertexGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeVertexGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VERTEX* pzVertex = nullptr;
    _AX_EDGE* pzEdge = nullptr;
    double dGap = 0.0;
    if (const int iStatus = ck_GetErrorInfoEdgeVertexGap(pzAttr, &pzVertex, &pzEdge, &dGap); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeVertexGap", kSrc, __LINE__);
      return 11;
    }
    long iVertexId = 0;
    long iEdgeId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzVertex, 11, &iVertexId); iCode != 0) return iCode;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iEdgeId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 901, 1, ",,%ld,%ld,%lf\n", iVertexId, iEdgeId, dGap);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeVertexGap_cpp::kName, ck_WriteLogEdgeVertexGap_cpp::kSrc)
}
