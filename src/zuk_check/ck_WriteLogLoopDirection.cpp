// The check-log line of the LoopDirection category.
#include "zuk_check/ck_WriteLogLoopDirection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoLoopDirection.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopDirection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopDirection";
constexpr const char* kLine = ",,%ld,%ld\n";
}  // namespace ck_WriteLogLoopDirection_cpp

int ck_WriteLogLoopDirection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopDirection_cpp;
  constexpr const char* kName = "ck_WriteLogLoopDirection";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_LOOP* pzLoop = nullptr;
    if (const int iStatus = ck_GetErrorInfoLoopDirection(pzAttr, &pzLoop); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopDirection", kSrc, __LINE__);
      return 11;
    }
    long iLoopId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzLoop, 12, &iLoopId); iStatus != 0) return iStatus;
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 13;
    }
    long iFaceId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 14, &iFaceId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 5701, 1, kLine, iLoopId, iFaceId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
