// The check-log lines of the CurvesDuplicate category.
#include "zuk_check/ck_WriteLogCurvesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicate.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesDuplicate";
constexpr const char* kName = "ck_WriteLogCurvesDuplicate";
}  // namespace ck_WriteLogCurvesDuplicate_cpp

int ck_WriteLogCurvesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesDuplicate_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nEdge = 0;
    KutAutoPtr<void*> zEdges;
    if (const int iStatus = ck_GetErrorInfoCurvesDuplicate(pzAttr, &nEdge, &zEdges.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurvesDuplicate", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 5001, 0, "    %ld Curves are duplicated\n", static_cast<long>(nEdge));
    for (int i = 0; i < nEdge; ++i) {
      long lId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zEdges.Get()[i], 12, &lId); iStatus != 0) return iStatus;
      ck_WriteLogLine(pzFile, 5002, i == nEdge - 1 ? 1 : 0, "        Edge ID [%ld]\n", lId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesDuplicate_cpp::kName, ck_WriteLogCurvesDuplicate_cpp::kSrc)
}
