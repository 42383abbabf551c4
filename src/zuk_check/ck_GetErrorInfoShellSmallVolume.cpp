// Reading back ShellSmallVolume check errors.
#include "zuk_check/ck_GetErrorInfoShellSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorShellSmallVolume.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellSmallVolume";
constexpr const char* kName = "ck_GetErrorInfoShellSmallVolume";
}  // namespace ck_GetErrorInfoShellSmallVolume_cpp

int ck_GetErrorInfoShellSmallVolume(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell, int* piVolumeId, int* piShellIndex,
                                    double* pdVolume) {
  using namespace ck_GetErrorInfoShellSmallVolume_cpp;
  try {
    void* pShell = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkShellSmallVolume, AX_SHELL_TYPE,
                                                  ppzShell == nullptr ? nullptr : &pShell);
        iStatus != 0)
      return iStatus;
    *ppzShell = static_cast<_AX_SHELL*>(pShell);
    if (piVolumeId == nullptr && piShellIndex == nullptr && pdVolume == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    int iVolumeId = 0;
    int iShellIndex = 0;
    double dVolume = 0.0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &iVolumeId, &iShellIndex, &dVolume);
        iStatus != 0)
      return iStatus;
    if (piVolumeId != nullptr) *piVolumeId = iVolumeId;
    if (piShellIndex != nullptr) *piShellIndex = iShellIndex;
    if (pdVolume != nullptr) *pdVolume = dVolume;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellSmallVolume_cpp::kName, ck_GetErrorInfoShellSmallVolume_cpp::kSrc)
}
