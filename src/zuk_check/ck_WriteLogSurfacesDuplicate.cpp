// The check-log line of the SurfacesDuplicate category.
#include "zuk_check/ck_WriteLogSurfacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicate.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogSurfacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogSurfacesDuplicate";
constexpr const char* kName = "ck_WriteLogSurfacesDuplicate";
}  // namespace ck_WriteLogSurfacesDuplicate_cpp

int ck_WriteLogSurfacesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogSurfacesDuplicate_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int nTSur = 0;
    KutAutoPtr<void*> zTSurs;
    if (const int iStatus = ck_GetErrorInfoSurfacesDuplicate(pzAttr, &nTSur, &zTSurs.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoSurfacesDuplicate", kSrc, __LINE__);
      return 2;
    }
    if (nTSur != 2) return 0;
    long alId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, zTSurs.Get()[i], 12, &alId[i]); iStatus != 0)
        return iStatus;
    ck_WriteLogLine(pzFile, 5101, 1, "    Surface ID : [%ld] - [%ld]\n", alId[0], alId[1]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogSurfacesDuplicate_cpp::kName, ck_WriteLogSurfacesDuplicate_cpp::kSrc)
}
