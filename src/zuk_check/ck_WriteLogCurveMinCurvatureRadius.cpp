// The check-log line of the CurveMinCurvatureRadius category.
#include "zuk_check/ck_WriteLogCurveMinCurvatureRadius.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurveMinCurvatureRadius.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveMinCurvatureRadius";
}  // namespace ck_WriteLogCurveMinCurvatureRadius_cpp

int ck_WriteLogCurveMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_WriteLogCurveMinCurvatureRadius";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    double dRadius = 0.0;
    double dParam = 0.0;
    if (const int iStatus = ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, &dRadius, &dParam); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveMinCurvatureRadius", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 3701, 1, ",,%ld,%lf,%lf\n", lId, dRadius, dParam);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
