// The check-log line of the CurvesDuplicatePartly category.
#include "zuk_check/ck_WriteLogCurvesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicatePartly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesDuplicatePartly";
constexpr const char* kName = "ck_WriteLogCurvesDuplicatePartly";
}  // namespace ck_WriteLogCurvesDuplicatePartly_cpp

int ck_WriteLogCurvesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesDuplicatePartly_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge1 = nullptr;
    _AX_EDGE* pzEdge2 = nullptr;
    double dLength1 = 0.0, dLength2 = 0.0;
    double adRange1[2] = {0.0, 0.0};
    double adRange2[2] = {0.0, 0.0};
    if (const int iStatus =
            ck_GetErrorInfoCurvesDuplicatePartly(pzAttr, &pzEdge1, &pzEdge2, &dLength1, adRange1, &dLength2, adRange2);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurvesDuplicatePartly", kSrc, __LINE__);
      return 2;
    }
    long lId1 = 0, lId2 = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge1, 3, &lId1); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge2, 4, &lId2); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11001, 1, ",,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf\n", lId1, lId2, dLength1, adRange1[0],
                    adRange1[1], dLength2, adRange2[0], adRange2[1]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesDuplicatePartly_cpp::kName, ck_WriteLogCurvesDuplicatePartly_cpp::kSrc)
}
