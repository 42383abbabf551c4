// The check-log line of the EdgeUvGap category.
#include "zuk_check/ck_WriteLogEdgeUvGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeUvGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeUvGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeUvGap";
constexpr const char* kName = "ck_WriteLogEdgeUvGap";
}  // namespace ck_WriteLogEdgeUvGap_cpp

int ck_WriteLogEdgeUvGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeUvGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    _AX_FACE* pzFace = nullptr;
    double dParam = 0.0, dGap = 0.0, adPoint[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoEdgeUvGap(pzAttr, &pzEdge, &pzFace, &dParam, adPoint, &dGap); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeUvGap", kSrc, __LINE__);
      return 11;
    }
    long lEdgeId = 0, lFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 21, &lEdgeId); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 22, &lFaceId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 9901, 1, ",,%ld,%ld,%lf,%lf,%lf,%lf,%lf\n", lEdgeId, lFaceId, dGap, dParam, adPoint[0],
                    adPoint[1], adPoint[2]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeUvGap_cpp::kName, ck_WriteLogEdgeUvGap_cpp::kSrc)
}
