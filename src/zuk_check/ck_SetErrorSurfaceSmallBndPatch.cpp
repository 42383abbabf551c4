// Recording SurfaceSmallBndPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceSmallBndPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSmallBndPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSmallBndPatch";
constexpr const char* kName = "ck_SetErrorSurfaceSmallBndPatch";
}  // namespace ck_SetErrorSurfaceSmallBndPatch_cpp

int ck_SetErrorSurfaceSmallBndPatch(_AX_TSUR* pzTSur, int nPatch, const int* aiSpan, const double* adLength,
                                    const int* aiFlags, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSmallBndPatch_cpp;
  try {
    if (nPatch <= 0 || aiSpan == nullptr || adLength == nullptr || aiFlags == nullptr) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSmallBndPatch, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddLongs({nPatch});
    for (int i = 0; i < nPatch; ++i) {
      zItems.AddLongs({aiSpan[2 * i], aiSpan[2 * i + 1], aiFlags[2 * i], aiFlags[2 * i + 1]});
      zItems.AddReals({adLength[4 * i], adLength[4 * i + 1]});
      zItems.AddReals({adLength[4 * i + 2], adLength[4 * i + 3]});
    }
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 14); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfaceSmallBndPatch_cpp::kName, ck_SetErrorSurfaceSmallBndPatch_cpp::kSrc)
}
