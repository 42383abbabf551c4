// The check-log line of the Uv3dMaxNumSeg category.
#include "zuk_check/ck_WriteLogUv3dMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveMaxNumSeg.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogUv3dMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogUv3dMaxNumSeg";
constexpr const char* kName = "ck_WriteLogUv3dMaxNumSeg";
}  // namespace ck_WriteLogUv3dMaxNumSeg_cpp

int ck_WriteLogUv3dMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogUv3dMaxNumSeg_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* pzUvc = nullptr;
    int nSeg = 0;
    if (const int iStatus = ck_GetErrorInfoUv3dMaxNumSeg(pzAttr, &pzUvc, &nSeg); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoUv3dMaxNumSeg", kSrc, __LINE__);
      return 11;
    }
    _AX_EDGE* pzEdge = nullptr;
    ax_GetUvcEdge(pzUvc, &pzEdge);  // a failure shows as a failed id below
    long iEdgeId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 13, &iEdgeId); iCode != 0) return iCode;
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(pzUvc, &pzFace); iStatus != 0 || pzFace == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
      return 14;
    }
    long iFaceId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzFace, 15, &iFaceId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 9001, 1, ",,%ld,%ld,%ld\n", iEdgeId, iFaceId, static_cast<long>(nSeg));
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogUv3dMaxNumSeg_cpp::kName, ck_WriteLogUv3dMaxNumSeg_cpp::kSrc)
}
