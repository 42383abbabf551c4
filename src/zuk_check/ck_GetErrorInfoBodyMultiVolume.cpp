// Reading back the BodyMultiVolume check-error attribute.
#include "zuk_check/ck_GetErrorInfoBodyMultiVolume.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorBodyMultiVolume.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoBodyMultiVolume_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoBodyMultiVolume";
}  // namespace ck_GetErrorInfoBodyMultiVolume_cpp

int ck_GetErrorInfoBodyMultiVolume(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody) {
  using namespace ck_GetErrorInfoBodyMultiVolume_cpp;
  constexpr const char* kName = "ck_GetErrorInfoBodyMultiVolume";
  try {
    if (ppzBody == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkBodyMultiVolume, 0, 0, &vecElement);
        iStatus != 0)
      return iStatus;
    char eType = 0;
    void* pOwner = nullptr;
    if (const int iStatus = ax_GetAttrOwner(pzAttr, &eType, &pOwner); iStatus > 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrOwner", kSrc, __LINE__);
      return 23;
    }
    if (static_cast<unsigned char>(eType) != AX_BODY_TYPE || pOwner == nullptr) {
      ax_ReportError(kName, 24, "Illegal owner!", kSrc, __LINE__);
      return 24;
    }
    *ppzBody = static_cast<_AX_BODY*>(pOwner);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
