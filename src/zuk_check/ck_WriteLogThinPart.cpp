// The check-log line of the ThinPart category.
#include "zuk_check/ck_WriteLogThinPart.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoThinPart.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogThinPart_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogThinPart";
constexpr const char* kName = "ck_WriteLogThinPart";
}  // namespace ck_WriteLogThinPart_cpp

int ck_WriteLogThinPart(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogThinPart_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    double dThickness = 0.0, adDirection[3] = {0.0, 0.0, 0.0}, adPosition[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoThinPart(pzAttr, &pzBody, &dThickness, adDirection, adPosition);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoThinPart", kSrc, __LINE__);
      return 2;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzBody, 3, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(
        pzFile, 10101, 1, "    BodyID(%ld), Thickness = %lf, Direction = (%lf,%lf,%lf), Position= (%lf,%lf,%lf)\n", lId,
        dThickness, adDirection[0], adDirection[1], adDirection[2], adPosition[0], adPosition[1], adPosition[2]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogThinPart_cpp::kName, ck_WriteLogThinPart_cpp::kSrc)
}
