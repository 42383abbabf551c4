// The check-log line of the FaceMultiRegion category.
#include "zuk_check/ck_WriteLogFaceMultiRegion.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceMultiRegion.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceMultiRegion_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceMultiRegion";
constexpr const char* kLine = "    Face ID[%ld]\n";
}  // namespace ck_WriteLogFaceMultiRegion_cpp

int ck_WriteLogFaceMultiRegion(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceMultiRegion_cpp;
  constexpr const char* kName = "ck_WriteLogFaceMultiRegion";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ck_GetErrorInfoFaceMultiRegion(pzAttr, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceMultiRegion", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFace, 12, &iId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 5801, 1, kLine, iId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
