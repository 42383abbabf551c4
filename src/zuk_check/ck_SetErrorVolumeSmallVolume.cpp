// Recording VolumeSmallVolume check errors.
#include "zuk_check/ck_SetErrorVolumeSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorVolumeSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVolumeSmallVolume";
constexpr const char* kName = "ck_SetErrorVolumeSmallVolume";
}  // namespace ck_SetErrorVolumeSmallVolume_cpp

int ck_SetErrorVolumeSmallVolume(_AX_VOLUME* pzVolume, double dVolume, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVolumeSmallVolume_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzVolume, kCkVolumeSmallVolume, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dVolume});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorVolumeSmallVolume_cpp::kName, ck_SetErrorVolumeSmallVolume_cpp::kSrc)
}
