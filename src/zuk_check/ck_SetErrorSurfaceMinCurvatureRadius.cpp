// Recording SurfaceMinCurvatureRadius check errors.
#include "zuk_check/ck_SetErrorSurfaceMinCurvatureRadius.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorSurfaceMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceMinCurvatureRadius";
}  // namespace ck_SetErrorSurfaceMinCurvatureRadius_cpp

int ck_SetErrorSurfaceMinCurvatureRadius(_AX_TSUR* pzTSur, double dRadius, double dU, double dV,
                                         _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceMinCurvatureRadius";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceMinCurvatureRadius, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dRadius, dU, dV});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
