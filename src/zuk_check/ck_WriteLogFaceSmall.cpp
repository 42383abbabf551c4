// The check-log line of the FaceSmall category.
#include "zuk_check/ck_WriteLogFaceSmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceSmall.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceSmall";
constexpr const char* kLine = ",,%ld\n";
constexpr const char* kLineByIdentification = ",,<*%s>,<->,<->,\n";
}  // namespace ck_WriteLogFaceSmall_cpp

int ck_WriteLogFaceSmall(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceSmall_cpp;
  constexpr const char* kName = "ck_WriteLogFaceSmall";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceSmall(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceSmall", kSrc, __LINE__);
      return 11;
    }
    return ck_WriteElementLineByMode(kName, kSrc, pzFile, pzFace, 12, 201, kLine, kLineByIdentification);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
