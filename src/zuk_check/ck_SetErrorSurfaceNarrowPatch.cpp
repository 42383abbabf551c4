// Recording SurfaceNarrowPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceNarrowPatch";
}  // namespace ck_SetErrorSurfaceNarrowPatch_cpp

int ck_SetErrorSurfaceNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiUKnot, const double* adUWidth, int nV,
                                  const int* aiVKnot, const double* adVWidth, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceNarrowPatch_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceNarrowPatch";
  try {
    if (nU <= 0 && nV <= 0) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    // A negative count would be stored and make the record unreadable.
    nU = nU > 0 ? nU : 0;
    nV = nV > 0 ? nV : 0;
    if ((nU > 0 && (aiUKnot == nullptr || adUWidth == nullptr)) ||
        (nV > 0 && (aiVKnot == nullptr || adVWidth == nullptr))) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceNarrowPatch, zAttr.Ref());
        iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nU), static_cast<long>(nV)});
    for (int i = 0; i < nU; ++i) zItems.AddLongReals(aiUKnot[i], {adUWidth[i]});
    for (int i = 0; i < nV; ++i) zItems.AddLongReals(aiVKnot[i], {adVWidth[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
