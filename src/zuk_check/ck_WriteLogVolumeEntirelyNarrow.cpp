// The check-log line of the VolumeEntirelyNarrow category.
#include "zuk_check/ck_WriteLogVolumeEntirelyNarrow.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVolumeEntirelyNarrow.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVolumeEntirelyNarrow_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVolumeEntirelyNarrow";
constexpr const char* kLine = ",,%ld\n";
}  // namespace ck_WriteLogVolumeEntirelyNarrow_cpp

int ck_WriteLogVolumeEntirelyNarrow(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVolumeEntirelyNarrow_cpp;
  constexpr const char* kName = "ck_WriteLogVolumeEntirelyNarrow";
  try {
    if (pzAttr == nullptr || pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VOLUME* pzVolume = nullptr;
    if (const int iStatus = ck_GetErrorInfoVolumeEntirelyNarrow(pzAttr, &pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVolumeEntirelyNarrow", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 12, &iId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 11501, 1, kLine, iId);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
