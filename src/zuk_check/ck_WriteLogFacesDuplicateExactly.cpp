// The check-log lines of the FacesDuplicateExactly category.
#include "zuk_check/ck_WriteLogFacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicateExactly.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogFacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogFacesDuplicateExactly";
constexpr const char* kName = "ck_WriteLogFacesDuplicateExactly";
}  // namespace ck_WriteLogFacesDuplicateExactly_cpp

int ck_WriteLogFacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogFacesDuplicateExactly_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nElement = 0;
    KutAutoPtr<void*> zElements;
    if (const int iStatus = ck_GetErrorInfoFacesDuplicateExactly(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFacesDuplicateExactly", kSrc, __LINE__);
      return 2;
    }
    ck_WriteLogLine(pzFile, 8101, 0, ",,%ld", static_cast<long>(nElement));
    for (int i = 0; i < nElement; ++i) {
      long lId = 0;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zElements.Get()[i], 12, &lId); iStatus != 0)
        return iStatus;
      ck_WriteLogLine(pzFile, 8102, 0, ",%ld", lId);
    }
    kfx_fprintf(pzFile, "\n");
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogFacesDuplicateExactly_cpp::kName, ck_WriteLogFacesDuplicateExactly_cpp::kSrc)
}
