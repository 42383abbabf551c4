// The check-log line of the LoopMaxNumSeg category.
#include "zuk_check/ck_WriteLogLoopMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopMaxNumSeg.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopMaxNumSeg";
constexpr const char* kName = "ck_WriteLogLoopMaxNumSeg";
}  // namespace ck_WriteLogLoopMaxNumSeg_cpp

int ck_WriteLogLoopMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopMaxNumSeg_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_LOOP* pzLoop = nullptr;
    int nSegment = 0;
    if (const int iStatus = ck_GetErrorInfoLoopMaxNumSeg(pzAttr, &pzLoop, &nSegment); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopMaxNumSeg", kSrc, __LINE__);
      return 11;
    }
    long lLoopId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzLoop, 12, &lLoopId); iStatus != 0) return iStatus;
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 13;
    }
    long lFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 14, &lFaceId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 4901, 1, "    Loop ID[%ld] in Face[%ld], Segment number[%ld]\n", lLoopId, lFaceId,
                    static_cast<long>(nSegment));
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogLoopMaxNumSeg_cpp::kName, ck_WriteLogLoopMaxNumSeg_cpp::kSrc)
}
