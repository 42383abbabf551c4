// Recording ShellSmallVolume check errors.
#include "zuk_check/ck_SetErrorShellSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellSmallVolume";
constexpr const char* kName = "ck_SetErrorShellSmallVolume";
}  // namespace ck_SetErrorShellSmallVolume_cpp

int ck_SetErrorShellSmallVolume(_AX_SHELL* pzShell, int iVolumeId, int iShellIndex, double dVolume,
                                _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellSmallVolume_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzShell, kCkShellSmallVolume, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    ck_AddFormattedItem(&zItems, "%5ld%5ld%25.16E", static_cast<long>(iVolumeId), static_cast<long>(iShellIndex),
                        dVolume);
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorShellSmallVolume_cpp::kName, ck_SetErrorShellSmallVolume_cpp::kSrc)
}
