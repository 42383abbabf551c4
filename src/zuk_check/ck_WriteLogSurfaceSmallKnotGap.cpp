// The check-log lines of the SurfaceSmallKnotGap category.
#include "zuk_check/ck_WriteLogSurfaceSmallKnotGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallKnotGap.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceSmallKnotGap";
constexpr const char* kName = "ck_WriteLogSurfaceSmallKnotGap";
}  // namespace ck_WriteLogSurfaceSmallKnotGap_cpp

int ck_WriteLogSurfaceSmallKnotGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceSmallKnotGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nU = 0;
    int nV = 0;
    KutAutoPtr<int> zUIndex;
    KutAutoPtr<double> zUGap;
    KutAutoPtr<int> zVIndex;
    KutAutoPtr<double> zVGap;
    if (const int iStatus = ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, &zUIndex.Ref(), &zUGap.Ref(), &nV,
                                                               &zVIndex.Ref(), &zVGap.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceSmallKnotGap", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzTSur, 21, &lId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 7001, 0, "    Surface ID[%ld], Number of short knot (u,v)=(%ld,%ld)\n", lId,
                    static_cast<long>(nU), static_cast<long>(nV));
    for (int i = 0; i < nU; ++i)
      ck_WriteLogLine(pzFile, i == 0 ? 7002 : 7003, 1, "        U Knot No [%ld]-[%ld]  Gap = (%lf)\n",
                      static_cast<long>(zUIndex.Get()[i]) - 1, static_cast<long>(zUIndex.Get()[i]), zUGap.Get()[i]);
    for (int i = 0; i < nV; ++i)
      ck_WriteLogLine(pzFile, i == 0 && nU == 0 ? 7004 : 7005, 1, "        V Knot No [%ld]-[%ld]  Gap = (%lf)\n",
                      static_cast<long>(zVIndex.Get()[i]) - 1, static_cast<long>(zVIndex.Get()[i]), zVGap.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceSmallKnotGap_cpp::kName, ck_WriteLogSurfaceSmallKnotGap_cpp::kSrc)
}
