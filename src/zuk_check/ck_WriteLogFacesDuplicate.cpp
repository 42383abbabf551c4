// The check-log line of the FacesDuplicate category, by identification mode.
#include "zuk_check/ck_WriteLogFacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicate.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacesDuplicate";
constexpr const char* kName = "ck_WriteLogFacesDuplicate";
}  // namespace ck_WriteLogFacesDuplicate_cpp

int ck_WriteLogFacesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacesDuplicate_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* apFace[2] = {nullptr, nullptr};
    if (const int iStatus = ck_GetErrorInfoFacesDuplicate(pzAttr, &apFace[0], &apFace[1]); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFacesDuplicate", kSrc, __LINE__);
      return 2;
    }
    if (apFace[0] == nullptr || apFace[1] == nullptr) return 0;
    long alId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, apFace[i], 12, &alId[i]); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 7301, 1, ",,%ld,%ld\n", alId[0], alId[1]);
      return 0;
    }
    char aacIdent[2][kCkIdentificationSize] = {};
    for (int i = 0; i < 2; ++i) ck_GetIdentificationText(apFace[i], aacIdent[i]);
    if (iMode == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%s,%s\n", alId[0], alId[1], aacIdent[0], aacIdent[1]);
      return 0;
    }
    kfx_fprintf(pzFile, ",");
    kfx_fprintf(pzFile, ",<*%s>", aacIdent[0]);
    kfx_fprintf(pzFile, ",<*%s>", aacIdent[1]);
    kfx_fprintf(pzFile, ",<->,,\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFacesDuplicate_cpp::kName, ck_WriteLogFacesDuplicate_cpp::kSrc)
}
