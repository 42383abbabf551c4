// The check-log line of the SurfaceMinCurvatureRadius category.
#include "zuk_check/ck_WriteLogSurfaceMinCurvatureRadius.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceMinCurvatureRadius.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceMinCurvatureRadius";
}  // namespace ck_WriteLogSurfaceMinCurvatureRadius_cpp

int ck_WriteLogSurfaceMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_WriteLogSurfaceMinCurvatureRadius";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    double dRadius = 0.0, dU = 0.0, dV = 0.0;
    if (const int iStatus = ck_GetErrorInfoSurfaceMinCurvatureRadius(pzAttr, &pzTSur, &dRadius, &dU, &dV);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceMinCurvatureRadius", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 4601, 1, ",,%ld,%lf,%lf,%lf\n", lId, dRadius, dU, dV);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
