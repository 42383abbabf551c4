// Reading back the SurfaceSmall check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceSmall.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorSurfaceSmall.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSmall";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSmall";

/// Item i as text; 33 when it cannot be had.
int st_ReadItem(_AX_ATTRIBUTE* pzAttr, int i, KutAutoPtr<char>* pzText) {
  if (const int iStatus = ax_GetAttrData(pzAttr, i, &pzText->Ref()); iStatus != 0 || pzText->Get() == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetAttrData", kSrc, __LINE__);
    return 33;
  }
  return 0;
}

int st_ScanFailed() {
  ax_ReportError(kName, 33, "ax_sscanf", kSrc, __LINE__);
  return 33;
}
}  // namespace ck_GetErrorInfoSurfaceSmall_cpp

int ck_GetErrorInfoSurfaceSmall(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pbNarrowU, int* pbNarrowV,
                                double* pdWidthU, double* pdWidthV) {
  using namespace ck_GetErrorInfoSurfaceSmall_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pTSur = nullptr;
    if (const int iStatus = ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkSurfaceSmall, AX_TSUR_TYPE, &pTSur);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    if (pbNarrowU == nullptr || pbNarrowV == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ax_GetAttrDataLen(pzAttr, &nItem); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrDataLen", kSrc, __LINE__);
      return 31;
    }
    if (nItem != 2) {
      ax_ReportError(kName, 0, "Data length must be 2", kSrc, __LINE__);
      return 32;
    }
    KutAutoPtr<char> zKind;
    KutAutoPtr<char> zWidth;
    if (const int iStatus = st_ReadItem(pzAttr, 0, &zKind); iStatus != 0) return iStatus;
    long iKind = 0;
    if (kfx_sscanf1(zKind.Get(), "%ld", &iKind) != 1) return st_ScanFailed();
    if (const int iStatus = st_ReadItem(pzAttr, 1, &zWidth); iStatus != 0) return iStatus;
    switch (iKind) {
      case 1:
        *pbNarrowU = 1;
        *pbNarrowV = 0;
        if (pdWidthU != nullptr && kfx_sscanf1(zWidth.Get(), "%lf", pdWidthU) != 1) return st_ScanFailed();
        return 0;
      case 2:
        *pbNarrowU = 0;
        *pbNarrowV = 1;
        if (pdWidthV != nullptr && kfx_sscanf1(zWidth.Get(), "%lf", pdWidthV) != 1) return st_ScanFailed();
        return 0;
      case 3:
        *pbNarrowU = 1;
        *pbNarrowV = 1;
        if (pdWidthU != nullptr && pdWidthV != nullptr &&
            kfx_sscanf2(zWidth.Get(), "%lf%lf", pdWidthU, pdWidthV) != 2)
          return st_ScanFailed();
        return 0;
      default:
        ax_ReportError(kName, 34, "Invalid flag", kSrc, __LINE__);
        return 34;
    }
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSmall_cpp::kName, ck_GetErrorInfoSurfaceSmall_cpp::kSrc)
}
