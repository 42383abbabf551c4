// The check-log lines of the SurfaceReversedNormal category.
#include "zuk_check/ck_WriteLogSurfaceReversedNormal.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_GetErrorInfoSurfaceReversedNormal.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceReversedNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceReversedNormal";
constexpr const char* kName = "ck_WriteLogSurfaceReversedNormal";
}  // namespace ck_WriteLogSurfaceReversedNormal_cpp

int ck_WriteLogSurfaceReversedNormal(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceReversedNormal_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nRecord = 0;
    KutAutoPtr<double> zValue;
    if (const int iStatus = ck_GetErrorInfoSurfaceReversedNormal(pzAttr, &pzTSur, &nRecord, &zValue.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceReversedNormal", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 11101, 0, ",,%ld,%ld", iId, static_cast<long>(nRecord));
    for (int i = 0; i < nRecord; ++i) {
      const double* const ad = zValue.Get() + 6 * static_cast<std::ptrdiff_t>(i);
      ck_WriteLogLine(pzFile, i == 0 ? 11102 : 11103, 1, ",%lf,%lf,%lf,%lf,%lf,%lf\n", ad[0], ad[1], ad[2], ad[3],
                      ad[4], ad[5]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceReversedNormal_cpp::kName, ck_WriteLogSurfaceReversedNormal_cpp::kSrc)
}
