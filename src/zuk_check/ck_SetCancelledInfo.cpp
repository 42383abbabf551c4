// Records of cancelled checks.
#include "zuk_check/ck_SetCancelledInfo.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetCancelledInfo_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetCancelledInfo";
}  // namespace ck_SetCancelledInfo_cpp

int ck_SetCancelledInfo(_AX_BODY* pzBody, int iCategory, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetCancelledInfo_cpp;
  constexpr const char* kName = "ck_SetCancelledInfo";
  try {
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    if (pzBody == nullptr) {
      ax_ReportError(kName, 0, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkCancelledType, 11, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    char acItem[kCkItemSize] = {};
    kfx_snprintf(acItem, sizeof(acItem), "%10ld", static_cast<long>(iCategory));
    CkErrorItems zItems;
    zItems.AddText(acItem);
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 42); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_GetErrorInfoCancelled(_AX_ATTRIBUTE* pzAttr, int* piCategory) {
  using namespace ck_SetCancelledInfo_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCancelled";
  try {
    if (pzAttr == nullptr || piCategory == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 11, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 12, "Illegal attribute data", kSrc, __LINE__);
      return 12;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iStatus = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 33, acItem); iStatus != 0) return iStatus;
    // The id comes from a model file: it must be a whole int.
    CkItemScanner zScan(acItem);
    if (!zScan.Int(piCategory)) {
      ax_ReportError(kName, 12, "Illegal attribute data", kSrc, __LINE__);
      return 12;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_IsCancelled(_AX_BODY* pzBody, int iCategory, int* pbCancelled) {
  using namespace ck_SetCancelledInfo_cpp;
  constexpr const char* kName = "ck_IsCancelled";
  try {
    if (pbCancelled == nullptr) {
      ax_ReportError(kName, 0, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pbCancelled = 0;
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
    if (const int iStatus = ax_GetAllAttributeTypeOwner(pzBody, kCkCancelledType, &nAttr, &zAttrs.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
      return 11;
    }
    for (int i = 0; i < nAttr; ++i) {
      int iStored = 0;
      if (const int iStatus = ck_GetErrorInfoCancelled(zAttrs.Get()[i], &iStored); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ck_GetErrorInfoCancelled", kSrc, __LINE__);
        return 21;
      }
      if (iStored == iCategory) {
        *pbCancelled = 1;
        return 0;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
