// Recording SurfacePatchG2 check errors.
#include "zuk_check/ck_SetErrorSurfacePatchG2.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ck_SetErrorSurfacePatchG2_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacePatchG2";
constexpr std::size_t kItemSize = 88;

/// The item array and its items, freed on every path.
struct Items {
  int nCount = 0;
  char** aacItem = nullptr;
  ~Items() { ax_FreePointerArray(nCount, &aacItem); }
};
}  // namespace ck_SetErrorSurfacePatchG2_cpp

int ck_SetErrorSurfacePatchG2(_AX_TSUR* pzTSur, int nDefect, const int* aiDirection, const double* adParameter,
                              const double* adValue, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacePatchG2_cpp;
  constexpr const char* kName = "ck_SetErrorSurfacePatchG2";
  try {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfacePatchG2, &pzAttr); iStatus != 0)
      return iStatus;
    Items zItems;
    if (nDefect > 0 && (aiDirection == nullptr || adParameter == nullptr || adValue == nullptr)) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    if (nDefect > 0 && ax_calloc(static_cast<std::size_t>(nDefect), sizeof(char*), &zItems.aacItem) != 0) {
      ax_ReportError(kName, 11, "ax_calloc", kSrc, __LINE__);
      return 11;
    }
    zItems.nCount = nDefect > 0 ? nDefect : 0;
    for (int i = 0; i < zItems.nCount; ++i) {
      if (ax_calloc(kItemSize, 1, &zItems.aacItem[i]) != 0) {
        ax_ReportError(kName, 12, "ax_calloc", kSrc, __LINE__);
        return 12;
      }
      kfx_snprintf(zItems.aacItem[i], kItemSize, "%5ld%25.16E%25.16E", static_cast<long>(aiDirection[i]),
                   adParameter[i], adValue[i]);
    }
    if (const int iStatus = ax_addatr(pzAttr, zItems.nCount, zItems.aacItem); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_addatr", kSrc, __LINE__);
      return 21;
    }
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
