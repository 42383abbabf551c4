// Recording SurfaceNarrowPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceNarrowPatch";
}  // namespace ck_SetErrorSurfaceNarrowPatch_cpp

int ck_SetErrorSurfaceNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiUKnot, const double* adUWidth, int nV,
                                  const int* aiVKnot, const double* adVWidth, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceNarrowPatch_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceNarrowPatch";
  try {
    const bool bUMissing = aiUKnot == nullptr || adUWidth == nullptr;
    const bool bVMissing = aiVKnot == nullptr || adVWidth == nullptr;
    if (const int iCode = ck_CheckErrorUvCounts(kName, kSrc, &nU, bUMissing, &nV, bVMissing); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nU), static_cast<long>(nV)});
    for (int i = 0; i < nU; ++i) zItems.AddLongReals(aiUKnot[i], {adUWidth[i]});
    for (int i = 0; i < nV; ++i) zItems.AddLongReals(aiVKnot[i], {adVWidth[i]});
    return ck_SetErrorOnElementWithItems(kName, kSrc, pzTSur, kCkSurfaceNarrowPatch, zItems, 13, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
