// Recording the patch-structure check errors of trimmed surfaces.
#include "zuk_check/ck_SetErrorSurfacePatchShape.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacePatchShape_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacePatchShape";
}  // namespace ck_SetErrorSurfacePatchShape_cpp

int ck_SetErrorSurfaceMaxNumPatch(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceMaxNumPatch";
  try {
    return ck_SetErrorOnElement(kName, kSrc, pzTSur, kCkSurfaceMaxNumPatch, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_SetErrorSurfaceBadAspectPatch(_AX_TSUR* pzTSur, int nPatch, const int* aiUKnot, const int* aiVKnot,
                                     const int* aiDirection, const double* adRatio, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceBadAspectPatch";
  try {
    if (nPatch > 0 && (aiUKnot == nullptr || aiVKnot == nullptr || aiDirection == nullptr || adRatio == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceBadAspectPatch, zAttr.Ref());
        iCode != 0)
      return iCode;
    CkErrorItems zItems;
    for (int i = 0; i < nPatch; ++i) {
      char acItem[kCkItemSize] = {};
      kfx_snprintf(acItem, sizeof(acItem), "%5ld%5ld%5ld%25.16E", static_cast<long>(aiUKnot[i]),
                   static_cast<long>(aiVKnot[i]), static_cast<long>(aiDirection[i]), adRatio[i]);
      zItems.AddText(acItem);
    }
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_SetErrorSurfaceBadAspect(_AX_TSUR* pzTSur, int iDirection, double dRatio, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacePatchShape_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceBadAspect";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceBadAspect, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongReals(iDirection, {dRatio});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
