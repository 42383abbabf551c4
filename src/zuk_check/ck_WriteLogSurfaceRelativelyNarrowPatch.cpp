// The check-log lines of the SurfaceRelativelyNarrowPatch category.
#include "zuk_check/ck_WriteLogSurfaceRelativelyNarrowPatch.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_GetErrorInfoSurfaceRelativelyNarrowPatch.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfaceRelativelyNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfaceRelativelyNarrowPatch";
constexpr const char* kName = "ck_WriteLogSurfaceRelativelyNarrowPatch";
constexpr const char* kHead = "    Surface ID[%ld], Number of relatively narrow patch (u,v)=(%ld,%ld)\n";
constexpr const char* kUPatch = "        U Patch [%lf] - [%lf]\n";
constexpr const char* kVPatch = "        V Patch [%lf] - [%lf]\n";

/// The lines of one direction's spans; the codes of the two knot reads.
int st_WriteSpans(std::FILE* pzFile, const NF_SURFACE* pzSurf, int iDir, int nSpan, const int* aiSpan,
                  int iFirstMsg, int iNextMsg, int iCode) {
  for (int i = 0; i < nSpan; ++i) {
    double dStart = 0.0;
    double dEnd = 0.0;
    if (const int iStatus = ac_GetNbfKnot(pzSurf, iDir, aiSpan[i], &dStart); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ac_GetNbfKnot", kSrc, __LINE__);
      return iCode;
    }
    // The index comes from the file: its successor must still be an int.
    if (aiSpan[i] == INT32_MAX || ac_GetNbfKnot(pzSurf, iDir, aiSpan[i] + 1, &dEnd) != 0) {
      ax_ReportError(kName, iCode + 1, "ac_GetNbfKnot", kSrc, __LINE__);
      return iCode + 1;
    }
    ck_WriteLogLine(pzFile, i == 0 ? iFirstMsg : iNextMsg, 1, iDir == 0 ? kUPatch : kVPatch, dStart, dEnd);
  }
  return 0;
}
}  // namespace ck_WriteLogSurfaceRelativelyNarrowPatch_cpp

int ck_WriteLogSurfaceRelativelyNarrowPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfaceRelativelyNarrowPatch_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_TSUR* pzTSur = nullptr;
    int nU = 0;
    int nV = 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    if (const int iStatus =
            ck_GetErrorInfoSurfaceRelativelyNarrowPatch(pzAttr, &pzTSur, &nU, &zU.Ref(), &nV, &zV.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfaceRelativelyNarrowPatch", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzTSur, 12, &iId); iCode != 0) return iCode;
    ck_WriteLogLine(pzFile, 6101, 1, kHead, iId, static_cast<long>(nU), static_cast<long>(nV));
    NF_SURFACE* pzSurf = nullptr;
    if (const int iStatus = ax_GetTSurGeometryPtr(pzTSur, &pzSurf); iStatus != 0 || pzSurf == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetTSurGeometryPtr", kSrc, __LINE__);
      return 21;
    }
    if (const int iCode = st_WriteSpans(pzFile, pzSurf, 0, nU, zU.Get(), 6102, 6103, 22); iCode != 0) return iCode;
    return st_WriteSpans(pzFile, pzSurf, 1, nV, zV.Get(), nU > 0 ? 6105 : 6104, 6105, 24);
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfaceRelativelyNarrowPatch_cpp::kName,
                   ck_WriteLogSurfaceRelativelyNarrowPatch_cpp::kSrc)
}
