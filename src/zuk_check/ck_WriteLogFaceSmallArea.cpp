// The check-log line of the FaceSmallArea category.
#include "zuk_check/ck_WriteLogFaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallArea.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFaceSmallArea";
constexpr const char* kName = "ck_WriteLogFaceSmallArea";
}  // namespace ck_WriteLogFaceSmallArea_cpp

int ck_WriteLogFaceSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFaceSmallArea_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzElement = nullptr;
    double dValue = 0.0;
    if (const int iStatus = ck_GetErrorInfoFaceSmallArea(pzAttr, &pzElement, &dValue); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFaceSmallArea", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzElement, 12, &lId); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 7201, 1, "    Face ID[%ld], Area = (%lf)\n", lId, dValue);
      return 0;
    }
    char acIdent[kCkIdentificationSize] = {};
    if (iMode == 1) {
      ck_GetIdentificationText(pzElement, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s,%lf\n", lId, acIdent, dValue);
      return 0;
    }
    ck_GetIdentificationText(pzElement, acIdent);
    kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,x,x,x,,Area: %lf [mm^2]\n", acIdent, dValue);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFaceSmallArea_cpp::kName, ck_WriteLogFaceSmallArea_cpp::kSrc)
}
