// The check-log line of the VolumeSmallVolume category.
#include "zuk_check/ck_WriteLogVolumeSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVolumeSmallVolume.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVolumeSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVolumeSmallVolume";
constexpr const char* kName = "ck_WriteLogVolumeSmallVolume";
}  // namespace ck_WriteLogVolumeSmallVolume_cpp

int ck_WriteLogVolumeSmallVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVolumeSmallVolume_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VOLUME* pzElement = nullptr;
    double dValue = 0.0;
    if (const int iStatus = ck_GetErrorInfoVolumeSmallVolume(pzAttr, &pzElement, &dValue); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVolumeSmallVolume", kSrc, __LINE__);
      return 11;
    }
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzElement, 12, &lId); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 9601, 1, ",,%ld,%lf\n", lId, dValue);
      return 0;
    }
    char acIdent[kCkIdentificationSize] = {};
    if (iMode == 1) {
      ck_GetIdentificationText(pzElement, acIdent);
      kfx_fprintf(pzFile, ",,%ld,%s,%lf\n", lId, acIdent, dValue);
      return 0;
    }
    // Mode 2 names a volume by its note's "ID" only (not by its name).
    ax_GetAttributeIdentification(pzElement, acIdent, nullptr);
    kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,x,x,x,,Volume: %lf [mm^3]\n", acIdent, dValue);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogVolumeSmallVolume_cpp::kName, ck_WriteLogVolumeSmallVolume_cpp::kSrc)
}
