// Recording VolumeEntirelyNarrow check errors.
#include "zuk_check/ck_SetErrorVolumeEntirelyNarrow.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorVolumeEntirelyNarrow_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVolumeEntirelyNarrow";
}  // namespace ck_SetErrorVolumeEntirelyNarrow_cpp

int ck_SetErrorVolumeEntirelyNarrow(_AX_VOLUME* pzVolume, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVolumeEntirelyNarrow_cpp;
  constexpr const char* kName = "ck_SetErrorVolumeEntirelyNarrow";
  try {
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    return ck_SetErrorOnElement(kName, kSrc, pzVolume, kCkVolumeEntirelyNarrow, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
