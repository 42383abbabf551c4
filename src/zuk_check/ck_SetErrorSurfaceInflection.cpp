// Recording SurfaceInflection check errors.
#include "zuk_check/ck_SetErrorSurfaceInflection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"

namespace ck_SetErrorSurfaceInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceInflection";
}  // namespace ck_SetErrorSurfaceInflection_cpp

int ck_SetErrorSurfaceInflection(_AX_TSUR* pzTSur, int nPatch, int iU, int iV, int iSecond, int nPoint,
                                 _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceInflection_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceInflection";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceInflection, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddLongs({nPatch, iU, iV, iSecond, nPoint});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
