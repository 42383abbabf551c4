// Recording SurfaceSelfIntersect check errors.
#include "zuk_check/ck_SetErrorSurfaceSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSelfIntersect";
}  // namespace ck_SetErrorSurfaceSelfIntersect_cpp

int ck_SetErrorSurfaceSelfIntersect(_AX_TSUR* pzTSur, int nPair, const double* adParam, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSelfIntersect_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceSelfIntersect";
  try {
    if (nPair <= 0) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    if (adParam == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSelfIntersect, zAttr.Ref()); iCode != 0) return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nPair)});
    for (int i = 0; i < nPair; ++i) {
      const double* const ad = adParam + 4 * static_cast<std::ptrdiff_t>(i);
      zItems.AddReals({ad[0], ad[1]});
      zItems.AddReals({ad[2], ad[3]});
    }
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
