// The check-log lines of the SurfaceZeroNormal category.
#include "zuk_check/ck_WriteLogSurfaceZeroNormal.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceZeroNormal.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceZeroNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceZeroNormal";
constexpr const char* kName = "ck_WriteLogSurfaceZeroNormal";
}  // namespace ck_WriteLogSurfaceZeroNormal_cpp

int ck_WriteLogSurfaceZeroNormal(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceZeroNormal_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nPoint = 0;
    KutAutoPtr<double> zPoint;
    KutAutoPtr<double> zAngle;
    if (const int iStatus = ck_GetErrorInfoSurfaceZeroNormal(pzAttr, &pzTSur, &nPoint, &zPoint.Ref(), &zAngle.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceZeroNormal", kSrc, __LINE__);
      return 2;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 11, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 11201, 0, "%ld,%ld\n", iId, static_cast<long>(nPoint));
    for (int i = 0; i < nPoint; ++i)
      ck_WriteLogLine(pzFile, i == 0 ? 11202 : 11203, 1, "%lf,%lf,%lf\n", zPoint.Get()[2 * i], zPoint.Get()[2 * i + 1],
                      zAngle.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceZeroNormal_cpp::kName, ck_WriteLogSurfaceZeroNormal_cpp::kSrc)
}
