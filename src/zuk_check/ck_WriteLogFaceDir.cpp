// The check-log line of the FaceDir category.
#include "zuk_check/ck_WriteLogFaceDir.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceDir.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceDir";
constexpr const char* kName = "ck_WriteLogFaceDir";
}  // namespace ck_WriteLogFaceDir_cpp

int ck_WriteLogFaceDir(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceDir_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceDir(pzAttr, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceDir", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 5201, 1, "   Edge ID[%ld]\n", lId);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFaceDir_cpp::kName, ck_WriteLogFaceDir_cpp::kSrc)
}
