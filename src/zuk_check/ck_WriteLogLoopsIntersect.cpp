// The check-log lines of the LoopsIntersect category.
#include "zuk_check/ck_WriteLogLoopsIntersect.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_GetErrorInfoLoopsIntersect.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopsIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopsIntersect";
constexpr const char* kHead = ",,%ld,%ld,%ld";
constexpr const char* kCount = ",%ld";
constexpr const char* kSameGeometry = ",,Same geometry\n";
constexpr const char* kFirstPoint = ",%lf,%lf\n";
constexpr const char* kNextPoint = ",,,,,,%lf,%lf\n";
}  // namespace ck_WriteLogLoopsIntersect_cpp

int ck_WriteLogLoopsIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopsIntersect_cpp;
  constexpr const char* kName = "ck_WriteLogLoopsIntersect";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* apPair[2] = {nullptr, nullptr};
    int nPoint = 0;
    KutAutoPtr<double> zPoints;
    if (const int iStatus = ck_GetErrorInfoLoopsIntersect(pzAttr, apPair, &nPoint, &zPoints.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopsIntersect", kSrc, __LINE__);
      return 11;
    }
    CkCurvePairIds zIds;
    if (const int iStatus = ck_GetLoopPairIds(kName, kSrc, apPair, &zIds); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 17, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 1301, 0, kHead, zIds.iFaceId, zIds.aiEdgeId[0], zIds.aiEdgeId[1]);
    } else {
      char acFace[kCkIdentificationSize];
      char acFirst[kCkIdentificationSize];
      char acSecond[kCkIdentificationSize];
      ck_GetIdentificationText(zIds.pzFace, acFace);
      ck_GetIdentificationText(zIds.apzEdge[0], acFirst);
      ck_GetIdentificationText(zIds.apzEdge[1], acSecond);
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s\n", zIds.iFaceId, zIds.aiEdgeId[0], zIds.aiEdgeId[1], acFace,
                  acFirst, acSecond);
    }
    if (nPoint <= 0 || zPoints.Get() == nullptr) {
      ck_WriteLogLine(pzFile, 1303, 1, kSameGeometry);
      return 0;
    }
    const double* const ad = zPoints.Get();
    ck_WriteLogLine(pzFile, 1302, 0, kCount, static_cast<long>(nPoint));
    ck_WriteLogLine(pzFile, 1304, 1, kFirstPoint, ad[0], ad[1]);
    for (int i = 1; i < nPoint; ++i) ck_WriteLogLine(pzFile, 1305, 1, kNextPoint, ad[2 * i], ad[2 * i + 1]);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
