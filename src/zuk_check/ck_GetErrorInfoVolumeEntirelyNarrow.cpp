// Reading back the VolumeEntirelyNarrow check-error attribute.
#include "zuk_check/ck_GetErrorInfoVolumeEntirelyNarrow.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorVolumeEntirelyNarrow.h"

namespace ck_GetErrorInfoVolumeEntirelyNarrow_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVolumeEntirelyNarrow";
}  // namespace ck_GetErrorInfoVolumeEntirelyNarrow_cpp

int ck_GetErrorInfoVolumeEntirelyNarrow(_AX_ATTRIBUTE* pzAttr, _AX_VOLUME** ppzVolume) {
  using namespace ck_GetErrorInfoVolumeEntirelyNarrow_cpp;
  constexpr const char* kName = "ck_GetErrorInfoVolumeEntirelyNarrow";
  try {
    if (ppzVolume != nullptr) *ppzVolume = nullptr;
    return ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkVolumeEntirelyNarrow, AX_VOLUME_TYPE, reinterpret_cast<void**>(ppzVolume));
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
