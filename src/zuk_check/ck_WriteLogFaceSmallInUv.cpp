// The check-log line of the FaceSmallInUv category.
#include "zuk_check/ck_WriteLogFaceSmallInUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallInUv.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceSmallInUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceSmallInUv";
constexpr const char* kLine = ",,%ld\n";
constexpr const char* kLineByIdentification = ",,<*%s>,<->,<->,\n";
}  // namespace ck_WriteLogFaceSmallInUv_cpp

int ck_WriteLogFaceSmallInUv(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceSmallInUv_cpp;
  constexpr const char* kName = "ck_WriteLogFaceSmallInUv";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceSmallInUv(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceSmallInUv", kSrc, __LINE__);
      return 11;
    }
    return ck_WriteElementLineByMode(kName, kSrc, pzFile, pzFace, 12, 12001, kLine, kLineByIdentification);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
