// Reading back EdgeWithoutUv check errors.
#include "zuk_check/ck_GetErrorInfoEdgeWithoutUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeWithoutUv.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeWithoutUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeWithoutUv";
constexpr const char* kName = "ck_GetErrorInfoEdgeWithoutUv";
}  // namespace ck_GetErrorInfoEdgeWithoutUv_cpp

int ck_GetErrorInfoEdgeWithoutUv(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc) {
  using namespace ck_GetErrorInfoEdgeWithoutUv_cpp;
  try {
    void* pUvc = nullptr;
    if (const int iStatus = ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkEdgeWithoutUv, AX_UVCRV_TYPE, &pUvc);
        iStatus != 0)
      return iStatus;
    if (ppzUvc != nullptr) *ppzUvc = static_cast<_AX_UVCRV*>(pUvc);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeWithoutUv_cpp::kName, ck_GetErrorInfoEdgeWithoutUv_cpp::kSrc)
}
