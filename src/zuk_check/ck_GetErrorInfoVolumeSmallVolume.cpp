// Reading back VolumeSmallVolume check errors.
#include "zuk_check/ck_GetErrorInfoVolumeSmallVolume.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorVolumeSmallVolume.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoVolumeSmallVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoVolumeSmallVolume";
constexpr const char* kName = "ck_GetErrorInfoVolumeSmallVolume";
}  // namespace ck_GetErrorInfoVolumeSmallVolume_cpp

int ck_GetErrorInfoVolumeSmallVolume(_AX_ATTRIBUTE* pzAttr, _AX_VOLUME** ppzVolume, double* pdValue) {
  using namespace ck_GetErrorInfoVolumeSmallVolume_cpp;
  try {
    void* pElement = nullptr;
    const int iStatus = ck_GetErrorElementAndValue(kName, kSrc, pzAttr, kCkVolumeSmallVolume, AX_VOLUME_TYPE,
                                                   ppzVolume == nullptr ? nullptr : &pElement, pdValue);
    if (iStatus == 1 || pElement == nullptr) return iStatus;
    *ppzVolume = static_cast<_AX_VOLUME*>(pElement);
    return iStatus;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoVolumeSmallVolume_cpp::kName, ck_GetErrorInfoVolumeSmallVolume_cpp::kSrc)
}
