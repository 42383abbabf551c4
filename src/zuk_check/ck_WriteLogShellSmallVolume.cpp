// The check-log line of the ShellSmallVolume category.
#include "zuk_check/ck_WriteLogShellSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoShellSmallVolume.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellSmallVolume";
constexpr const char* kName = "ck_WriteLogShellSmallVolume";
}  // namespace ck_WriteLogShellSmallVolume_cpp

int ck_WriteLogShellSmallVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellSmallVolume_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_SHELL* pzShell = nullptr;
    int iVolumeId = 0;
    int iShellIndex = 0;
    double dVolume = 0.0;
    if (const int iStatus = ck_GetErrorInfoShellSmallVolume(pzAttr, &pzShell, &iVolumeId, &iShellIndex, &dVolume);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellSmallVolume", kSrc, __LINE__);
      return 11;
    }
    _AX_VOLUME* pzVolume = nullptr;
    if (const int iStatus = ax_GetShellVolume(pzShell, &pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
      return 12;
    }
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 29, &iMode); iStatus != 0) return iStatus;
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 7701, 1, ",,%ld,%ld,%lf\n", static_cast<long>(iVolumeId), static_cast<long>(iShellIndex),
                      dVolume);
      return 0;
    }
    char acIdent[kCkIdentificationSize] = {};
    if (pzVolume != nullptr) ck_GetIdentificationText(pzVolume, acIdent);
    if (iMode == 1)
      kfx_fprintf(pzFile, ",,%ld,%s,%ld,%lf\n", static_cast<long>(iVolumeId), acIdent, static_cast<long>(iShellIndex),
                  dVolume);
    else
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,\n", acIdent);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellSmallVolume_cpp::kName, ck_WriteLogShellSmallVolume_cpp::kSrc)
}
