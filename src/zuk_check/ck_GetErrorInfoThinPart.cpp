// Reading back ThinPart check errors.
#include "zuk_check/ck_GetErrorInfoThinPart.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorThinPart.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoThinPart_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoThinPart";
constexpr const char* kName = "ck_GetErrorInfoThinPart";
}  // namespace ck_GetErrorInfoThinPart_cpp

int ck_GetErrorInfoThinPart(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody, double* pdThickness, double* adDirection,
                            double* adPosition) {
  using namespace ck_GetErrorInfoThinPart_cpp;
  try {
    if (pzAttr == nullptr || ppzBody == nullptr) {
      ax_ReportError(kName, 1, "Null pointer.", kSrc, __LINE__);
      return 1;
    }
    *ppzBody = nullptr;
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 2;
    }
    if (iType != kCkThinPart) {
      ax_ReportError(kName, 3, "Illegal attribute type.", kSrc, __LINE__);
      return 3;
    }
    char eOwnerType = 0;
    void* pOwner = nullptr;
    if (const int iStatus = ax_GetAttrOwner(pzAttr, &eOwnerType, &pOwner); iStatus > 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrOwner", kSrc, __LINE__);
      return 4;
    }
    if (pOwner == nullptr || eOwnerType != AX_BODY_TYPE) {
      ax_ReportError(kName, 5, "Illegal owner", kSrc, __LINE__);
      return 5;
    }
    *ppzBody = static_cast<_AX_BODY*>(pOwner);
    if (pdThickness == nullptr && adDirection == nullptr && adPosition == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 6, &nItem); iStatus != 0) return iStatus;
    if (nItem != 3) {
      ax_ReportError(kName, 7, "Illegal attribute data num", kSrc, __LINE__);
      return 7;
    }
    if (pdThickness != nullptr)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 8, pdThickness); iStatus != 0) return iStatus;
    if (adDirection != nullptr)
      if (const int iStatus =
              ck_ScanErrorItem(kName, kSrc, pzAttr, 1, 9, &adDirection[0], &adDirection[1], &adDirection[2]);
          iStatus != 0)
        return iStatus;
    if (adPosition != nullptr)
      if (const int iStatus =
              ck_ScanErrorItem(kName, kSrc, pzAttr, 2, 10, &adPosition[0], &adPosition[1], &adPosition[2]);
          iStatus != 0)
        return iStatus;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoThinPart_cpp::kName, ck_GetErrorInfoThinPart_cpp::kSrc)
}
