// Reading back SurfaceSmallArea check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceSmallArea.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSmallArea";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSmallArea";
}  // namespace ck_GetErrorInfoSurfaceSmallArea_cpp

int ck_GetErrorInfoSurfaceSmallArea(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, double* pdValue) {
  using namespace ck_GetErrorInfoSurfaceSmallArea_cpp;
  try {
    void* pElement = nullptr;
    const int iStatus = ck_GetErrorElementAndValue(kName, kSrc, pzAttr, kCkSurfaceSmallArea, AX_TSUR_TYPE,
                                                   ppzTSur == nullptr ? nullptr : &pElement, pdValue);
    if (iStatus == 1 || pElement == nullptr) return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(pElement);
    return iStatus;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSmallArea_cpp::kName, ck_GetErrorInfoSurfaceSmallArea_cpp::kSrc)
}
