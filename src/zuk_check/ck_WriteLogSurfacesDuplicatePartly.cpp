// The check-log line of the SurfacesDuplicatePartly category.
#include "zuk_check/ck_WriteLogSurfacesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicatePartly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacesDuplicatePartly";
constexpr const char* kName = "ck_WriteLogSurfacesDuplicatePartly";
}  // namespace ck_WriteLogSurfacesDuplicatePartly_cpp

int ck_WriteLogSurfacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacesDuplicatePartly_cpp;
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* apElement[2] = {nullptr, nullptr};
    double adArea[2] = {0.0, 0.0};
    if (const int iStatus =
            ck_GetErrorInfoSurfacesDuplicatePartly(pzAttr, &apElement[0], &apElement[1], &adArea[0], &adArea[1]);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacesDuplicatePartly", kSrc, __LINE__);
      return 2;
    }
    long alId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, apElement[i], 11, &alId[i]); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11301, 1, ",,%ld,%ld,%lf,%lf\n", alId[0], alId[1], adArea[0], adArea[1]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacesDuplicatePartly_cpp::kName, ck_WriteLogSurfacesDuplicatePartly_cpp::kSrc)
}
