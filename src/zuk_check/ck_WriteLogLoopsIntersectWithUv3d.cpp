// The check-log lines of the LoopsIntersectWithUv3d category.
#include "zuk_check/ck_WriteLogLoopsIntersectWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_GetErrorInfoLoopsIntersectWithUv3d.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogLoopsIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogLoopsIntersectWithUv3d";
constexpr const char* kHead = ",,%ld,%ld,%ld";
constexpr const char* kCount = ",%ld";
constexpr const char* kSameGeometry = ",,Same geometry\n";
constexpr const char* kFirstPoint = ",%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n";
constexpr const char* kNextPoint = ",,,,,,%lf,%lf\n";
}  // namespace ck_WriteLogLoopsIntersectWithUv3d_cpp

int ck_WriteLogLoopsIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogLoopsIntersectWithUv3d_cpp;
  constexpr const char* kName = "ck_WriteLogLoopsIntersectWithUv3d";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* apPair[2] = {nullptr, nullptr};
    int nPoint = 0;
    KutAutoPtr<double> zPoints;
    KutAutoPtr<double> zSpace;
    if (const int iStatus =
            ck_GetErrorInfoLoopsIntersectWithUv3d(pzAttr, apPair, &nPoint, &zPoints.Ref(), &zSpace.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoLoopsIntersectWithUv3d", kSrc, __LINE__);
      return 11;
    }
    CkCurvePairIds zIds;
    if (const int iStatus = ck_GetLoopPairIds(kName, kSrc, apPair, &zIds); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 17, &iMode); iStatus != 0) return iStatus;
    // The points are read only when the record holds them.
    const bool bPoints = nPoint > 0 && zPoints.Get() != nullptr && zSpace.Get() != nullptr;
    char acFace[kCkIdentificationSize];
    char acFirst[kCkIdentificationSize];
    char acSecond[kCkIdentificationSize];
    if (iMode != 0) {
      ck_GetIdentificationText(zIds.pzFace, acFace);
      ck_GetIdentificationText(zIds.apzEdge[0], acFirst);
      ck_GetIdentificationText(zIds.apzEdge[1], acSecond);
    }
    if (iMode == 2) {
      if (bPoints)
        kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Found %ld intersection(s).\n", acFace, acFirst,
                    acSecond, zSpace.Get()[0], zSpace.Get()[1], zSpace.Get()[2], static_cast<long>(nPoint));
      else
        kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,x,x,x,,Found many intersections.\n", acFace, acFirst, acSecond);
      return 0;
    }
    if (iMode == 0)
      ck_WriteLogLine(pzFile, 9501, 0, kHead, zIds.iFaceId, zIds.aiEdgeId[0], zIds.aiEdgeId[1]);
    else
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s\n", zIds.iFaceId, zIds.aiEdgeId[0], zIds.aiEdgeId[1], acFace,
                  acFirst, acSecond);
    if (!bPoints) {
      ck_WriteLogLine(pzFile, 9503, 1, kSameGeometry);
      return 0;
    }
    const double* const ad = zPoints.Get();
    const double* const as = zSpace.Get();
    ck_WriteLogLine(pzFile, 9502, 0, kCount, static_cast<long>(nPoint));
    ck_WriteLogLine(pzFile, 9504, 1, kFirstPoint, ad[0], ad[1], as[0], as[1], as[2], as[3], as[4], as[5]);
    for (int i = 1; i < nPoint; ++i) ck_WriteLogLine(pzFile, 9505, 1, kNextPoint, ad[2 * i], ad[2 * i + 1]);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
