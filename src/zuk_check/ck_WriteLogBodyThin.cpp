// The check-log line of the BodyThin category.
#include "zuk_check/ck_WriteLogBodyThin.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoBodyThin.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogBodyThin_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogBodyThin";
constexpr const char* kName = "ck_WriteLogBodyThin";
}  // namespace ck_WriteLogBodyThin_cpp

int ck_WriteLogBodyThin(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogBodyThin_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    double dThickness = 0.0;
    if (const int iStatus = ck_GetErrorInfoBodyThin(pzAttr, &pzBody, &dThickness); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoBodyThin", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzBody, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 10001, 1, ",,%ld,%lf\n", lId, dThickness);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogBodyThin_cpp::kName, ck_WriteLogBodyThin_cpp::kSrc)
}
