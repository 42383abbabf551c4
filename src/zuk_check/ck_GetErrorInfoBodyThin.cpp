// Reading back BodyThin check errors.
#include "zuk_check/ck_GetErrorInfoBodyThin.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorBodyThin.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoBodyThin_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoBodyThin";
constexpr const char* kName = "ck_GetErrorInfoBodyThin";
}  // namespace ck_GetErrorInfoBodyThin_cpp

int ck_GetErrorInfoBodyThin(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody, double* pdThickness) {
  using namespace ck_GetErrorInfoBodyThin_cpp;
  try {
    if (ppzBody == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *ppzBody = nullptr;
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElementsWithCodes(kName, kSrc, pzAttr, kCkBodyThin, -1, {}, &vecElement);
        iStatus != 0)
      return iStatus;
    if (!vecElement.empty()) {
      ax_ReportError(kName, 22, "Illegal related element!", kSrc, __LINE__);
      return 22;
    }
    char eOwnerType = 0;
    void* pOwner = nullptr;
    if (const int iStatus = ax_GetAttrOwner(pzAttr, &eOwnerType, &pOwner); iStatus > 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrOwner", kSrc, __LINE__);
      return 23;
    }
    if (pOwner == nullptr || eOwnerType != AX_BODY_TYPE) {
      ax_ReportError(kName, 24, "Illegal owner!", kSrc, __LINE__);
      return 24;
    }
    *ppzBody = static_cast<_AX_BODY*>(pOwner);
    if (pdThickness == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    return ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, pdThickness);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoBodyThin_cpp::kName, ck_GetErrorInfoBodyThin_cpp::kSrc)
}
