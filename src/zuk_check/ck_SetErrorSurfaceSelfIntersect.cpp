// Recording SurfaceSelfIntersect check errors.
#include "zuk_check/ck_SetErrorSurfaceSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorRecordSteps.h"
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
    if (const int iCode = ck_NewErrorAttributeOn(kName, kSrc, pzTSur, kCkSurfaceSelfIntersect, {1, 2, 3}, &zAttr);
        iCode != 0)
      return iCode;
    CkItemTexts zItems;
    zItems.Add("%5ld", static_cast<long>(nPair));
    for (int i = 0; i < nPair; ++i) {
      const double* const ad = adParam + 4 * static_cast<std::ptrdiff_t>(i);
      zItems.Add("%25.16E%25.16E", ad[0], ad[1]);
      zItems.Add("%25.16E%25.16E", ad[2], ad[3]);
    }
    if (const int iStatus = zItems.AppendTo(zAttr.Get()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_addatr", kSrc, __LINE__);
      return 13;
    }
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
