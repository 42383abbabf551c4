// The check-log lines of the CurvesDuplicateExactly category.
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicateExactly.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogCurvesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogCurvesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogCurvesDuplicateExactly";
}  // namespace ck_WriteLogCurvesDuplicateExactly_cpp

int ck_WriteLogCurvesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogCurvesDuplicateExactly_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ck_GetErrorInfoCurvesDuplicateExactly(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurvesDuplicateExactly", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 8301, 0, "    %ld Curves are duplicated\n", static_cast<long>(nElement));
    for (int i = 0; i < nElement; ++i) {
      long lId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zElements.Get()[i], 12, &lId); iStatus != 0)
        return iStatus;
      ck_WriteLogLine(pzFile, 8302, 1, "        Edge ID [%ld]\n", lId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogCurvesDuplicateExactly_cpp::kName, ck_WriteLogCurvesDuplicateExactly_cpp::kSrc)
}
