// The check-log line of the BodyMultiVolume category.
#include "zuk_check/ck_WriteLogBodyMultiVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoBodyMultiVolume.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogBodyMultiVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogBodyMultiVolume";
constexpr const char* kLine = "    Body ID[%ld]\n";
}  // namespace ck_WriteLogBodyMultiVolume_cpp

int ck_WriteLogBodyMultiVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogBodyMultiVolume_cpp;
  constexpr const char* kName = "ck_WriteLogBodyMultiVolume";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorInfoBodyMultiVolume(pzAttr, &pzBody); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoBodyMultiVolume", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzBody, 12, &iId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 5901, 1, kLine, iId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
