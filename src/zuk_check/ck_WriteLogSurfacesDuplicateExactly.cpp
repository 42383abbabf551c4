// The check-log lines of the SurfacesDuplicateExactly category.
#include "zuk_check/ck_WriteLogSurfacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogSurfacesDuplicateExactly";
}  // namespace ck_WriteLogSurfacesDuplicateExactly_cpp

int ck_WriteLogSurfacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacesDuplicateExactly_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ck_GetErrorInfoSurfacesDuplicateExactly(pzAttr, &nElement, &zElements.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacesDuplicateExactly", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 8001, 0, "    %ld Surfaces are duplicated\n", static_cast<long>(nElement));
    for (int i = 0; i < nElement; ++i) {
      long lId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zElements.Get()[i], 12, &lId); iStatus != 0)
        return iStatus;
      ck_WriteLogLine(pzFile, 8002, 1, "        Tsur ID [%ld]\n", lId);
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacesDuplicateExactly_cpp::kName, ck_WriteLogSurfacesDuplicateExactly_cpp::kSrc)
}
