// Recording SurfaceSmall check errors.
#include "zuk_check/ck_SetErrorSurfaceSmall.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSmall";
constexpr int kItemSize = 88;
}  // namespace ck_SetErrorSurfaceSmall_cpp

int ck_SetErrorSurfaceSmall(_AX_TSUR* pzTSur, int bNarrowU, int bNarrowV, double dWidthU, double dWidthV,
                            _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSmall_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceSmall";
  try {
    if (bNarrowU == 0 && bNarrowV == 0) {
      ax_ReportError(kName, -1, "Either direction must be narrow", kSrc, __LINE__);
      return -1;
    }
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSmall, &pzAttr); iStatus != 0)
      return iStatus;
    const long iKind = bNarrowV == 0 ? 1 : (bNarrowU == 0 ? 2 : 3);
    char acKind[kItemSize] = {};
    char acWidth[kItemSize] = {};
    kfx_snprintf(acKind, sizeof(acKind), "%5ld", iKind);
    if (iKind == 3)
      kfx_snprintf(acWidth, sizeof(acWidth), "%25.16E%25.16E", dWidthU, dWidthV);
    else
      kfx_snprintf(acWidth, sizeof(acWidth), "%25.16E", iKind == 1 ? dWidthU : dWidthV);
    const char* const aacItem[2] = {acKind, acWidth};
    if (const int iStatus = ax_addatr(pzAttr, 2, aacItem); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_addatr", kSrc, __LINE__);
      return 11;
    }
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
