// Reading back the VolumeVoid check-error attribute.
#include "zuk_check/ck_GetErrorInfoVolumeVoid.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorVolumeVoid.h"

namespace ck_GetErrorInfoVolumeVoid_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVolumeVoid";
}  // namespace ck_GetErrorInfoVolumeVoid_cpp

int ck_GetErrorInfoVolumeVoid(_AX_ATTRIBUTE* pzAttr, _AX_VOLUME** ppzVolume) {
  using namespace ck_GetErrorInfoVolumeVoid_cpp;
  constexpr const char* kName = "ck_GetErrorInfoVolumeVoid";
  try {
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkVolumeVoid, AX_VOLUME_TYPE, reinterpret_cast<void**>(ppzVolume));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
