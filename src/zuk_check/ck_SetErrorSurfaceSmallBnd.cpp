// Recording SurfaceSmallBnd check errors.
#include "zuk_check/ck_SetErrorSurfaceSmallBnd.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSmallBnd_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSmallBnd";
constexpr const char* kName = "ck_SetErrorSurfaceSmallBnd";
}  // namespace ck_SetErrorSurfaceSmallBnd_cpp

int ck_SetErrorSurfaceSmallBnd(_AX_TSUR* pzTSur, int iUFlags, int iVFlags, double dU0, double dU1, double dV0,
                               double dV1, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSmallBnd_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSmallBnd, zAttr.Ref()); iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddLongs({iUFlags, iVFlags});
    zItems.AddReals({dU0, dU1});
    zItems.AddReals({dV0, dV1});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 12); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfaceSmallBnd_cpp::kName, ck_SetErrorSurfaceSmallBnd_cpp::kSrc)
}
