// The check-log line of the EdgeWithoutUv category.
#include "zuk_check/ck_WriteLogEdgeWithoutUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeWithoutUv.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeWithoutUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeWithoutUv";
constexpr const char* kName = "ck_WriteLogEdgeWithoutUv";
}  // namespace ck_WriteLogEdgeWithoutUv_cpp

int ck_WriteLogEdgeWithoutUv(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeWithoutUv_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* pzUvc = nullptr;
    if (const int iStatus = ck_GetErrorInfoEdgeWithoutUv(pzAttr, &pzUvc); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeWithoutUv", kSrc, __LINE__);
      return 11;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 13;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(pzUvc, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
      return 14;
    }
    long lEdgeId = 0, lFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 21, &lEdgeId); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 22, &lFaceId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 10501, 1, ",,%ld,%ld\n", lEdgeId, lFaceId);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogEdgeWithoutUv_cpp::kName, ck_WriteLogEdgeWithoutUv_cpp::kSrc)
}
