// The check-log line of the FacePartlySmall category.
#include "zuk_check/ck_WriteLogFacePartlySmall.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_check/ck_GetErrorInfoFacePartlySmall.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacePartlySmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacePartlySmall";
constexpr const char* kHead = ",,%ld,%ld,%ld,%ld";
constexpr const char* kPoint = ",%lf,%lf";
}  // namespace ck_WriteLogFacePartlySmall_cpp

int ck_WriteLogFacePartlySmall(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacePartlySmall_cpp;
  constexpr const char* kName = "ck_WriteLogFacePartlySmall";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* apPair[2] = {nullptr, nullptr};
    int nPoint = -1;
    KutAutoPtr<double> zPoints;
    if (const int iStatus = ck_GetErrorInfoFacePartlySmall(pzAttr, apPair, &nPoint, &zPoints.Ref()); iStatus != 0)
      ax_ReportCalleeError(kName, iStatus, "ck_GetErrorInfoFacePartlySmall", kSrc, __LINE__);
    CkCurvePairIds zIds;
    const int iFaceStatus = apPair[0] == nullptr ? 1 : ax_GetUvcFace(apPair[0], &zIds.pzFace);
    if (iFaceStatus != 0) {
      ax_ReportError(kName, iFaceStatus, "ax_GetUvcFace", kSrc, __LINE__);
      return 11;
    }
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, zIds.pzFace, 12, &zIds.iFaceId); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_GetCurvePairEdgeIds(kName, kSrc, apPair, 13, &zIds); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11901, 0, kHead, zIds.iFaceId, zIds.aiEdgeId[0], zIds.aiEdgeId[1],
                    static_cast<long>(nPoint));
    // Points only as far as the getter read them.
    for (int i = 0; i < nPoint && zPoints.Get() != nullptr; ++i)
      ck_WriteLogLine(pzFile, 11902, 0, kPoint, zPoints.Get()[2 * i], zPoints.Get()[2 * i + 1]);
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
