// Recording SurfaceSmallArea check errors.
#include "zuk_check/ck_SetErrorSurfaceSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSmallArea";
constexpr const char* kName = "ck_SetErrorSurfaceSmallArea";
}  // namespace ck_SetErrorSurfaceSmallArea_cpp

int ck_SetErrorSurfaceSmallArea(_AX_TSUR* pzTSur, double dArea, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSmallArea_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSmallArea, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dArea});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfaceSmallArea_cpp::kName, ck_SetErrorSurfaceSmallArea_cpp::kSrc)
}
