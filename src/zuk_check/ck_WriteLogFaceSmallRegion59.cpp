// The check-log line of the FaceSmallPart59 category.
#include "zuk_check/ck_WriteLogFaceSmallRegion59.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallRegion59.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceSmallRegion59_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceSmallRegion59";
constexpr const char* kLine = ",,%ld\n";
constexpr const char* kLineByIdentification = ",,<*%s>,<->,<->,\n";
}  // namespace ck_WriteLogFaceSmallRegion59_cpp

int ck_WriteLogFaceSmallPart59(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceSmallRegion59_cpp;
  constexpr const char* kName = "ck_WriteLogFaceSmallRegion59";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceSmallPart59(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceSmallRegion59", kSrc, __LINE__);
      return 11;
    }
    return ck_WriteElementLineByMode(kName, kSrc, pzFile, pzFace, 12, 10901, kLine, kLineByIdentification);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
