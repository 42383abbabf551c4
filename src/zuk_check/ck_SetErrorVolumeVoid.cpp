// Recording VolumeVoid check errors.
#include "zuk_check/ck_SetErrorVolumeVoid.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorVolumeVoid_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVolumeVoid";
}  // namespace ck_SetErrorVolumeVoid_cpp

int ck_SetErrorVolumeVoid(_AX_VOLUME* pzVolume, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVolumeVoid_cpp;
  constexpr const char* kName = "ck_SetErrorVolumeVoid";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzVolume, kCkVolumeVoid, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
