// Recording SurfaceRelativelyNarrowPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorRecordSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch";
}  // namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp

int ck_SetErrorSurfaceRelativelyNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV,
                                            _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceRelativelyNarrowPatch";
  try {
    if (nU <= 0 && nV <= 0) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    // A negative count would be stored and make the record unreadable.
    nU = nU > 0 ? nU : 0;
    nV = nV > 0 ? nV : 0;
    if ((nU > 0 && aiU == nullptr) || (nV > 0 && aiV == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode =
            ck_NewErrorAttributeOn(kName, kSrc, pzTSur, kCkSurfaceRelativelyNarrowPatch, {1, 2, 3}, &zAttr);
        iCode != 0)
      return iCode;
    CkItemTexts zItems;
    zItems.Add("%5ld%5ld", static_cast<long>(nU), static_cast<long>(nV));
    for (int i = 0; i < nU; ++i) zItems.Add("%5ld", static_cast<long>(aiU[i]));
    for (int i = 0; i < nV; ++i) zItems.Add("%5ld", static_cast<long>(aiV[i]));
    if (const int iStatus = zItems.AppendTo(zAttr.Get()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_addatr", kSrc, __LINE__);
      return 13;
    }
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
