// The check-log lines of the CurveSmallKnotGap category.
#include "zuk_check/ck_WriteLogCurveSmallKnotGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurveKnotVector.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurveSmallKnotGap.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurveSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurveSmallKnotGap";
constexpr const char* kName = "ck_WriteLogCurveSmallKnotGap";
}  // namespace ck_WriteLogCurveSmallKnotGap_cpp

int ck_WriteLogCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurveSmallKnotGap_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int nCount = 0;
    KutAutoPtr<int> zIndex;
    if (const int iStatus = ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &nCount, &zIndex.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveSmallKnotGap", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &lId); iStatus != 0) return iStatus;
    std::vector<double> vecKnot;
    if (const int iStatus = ck_GetCurveKnotVector(kName, kSrc, pzEdge, 13, &vecKnot); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 6501, 0, "    Edge ID[%ld] Number of Small Knot Gap = %ld\n", lId,
                    static_cast<long>(nCount));
    for (int i = 0; i < nCount; ++i) {
      const int k = zIndex.Get()[i];
      // The curve may have changed since the check: read only knots it still has.
      if (k < 1 || static_cast<std::size_t>(k) >= vecKnot.size()) {
        ax_ReportError(kName, 16, "Invalid knot index", kSrc, __LINE__);
        return 16;
      }
      ck_WriteLogLine(pzFile, i == 0 ? 6502 : 6503, 1, "         Knot No [%.5lf]-[%.5lf]  Gap = (%lf)\n",
                      vecKnot[k - 1], vecKnot[k], vecKnot[k] - vecKnot[k - 1]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurveSmallKnotGap_cpp::kName, ck_WriteLogCurveSmallKnotGap_cpp::kSrc)
}
