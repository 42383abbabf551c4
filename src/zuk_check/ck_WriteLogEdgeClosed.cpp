// The check-log line of the EdgeClosed category.
#include "zuk_check/ck_WriteLogEdgeClosed.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeClosed.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgeClosed_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgeClosed";
constexpr const char* kLine = "   Edge ID[%ld]\n";
}  // namespace ck_WriteLogEdgeClosed_cpp

int ck_WriteLogEdgeClosed(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgeClosed_cpp;
  constexpr const char* kName = "ck_WriteLogEdgeClosed";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ck_GetErrorInfoEdgeClosed(pzAttr, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgeClosed", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 5501, 1, kLine, iId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
