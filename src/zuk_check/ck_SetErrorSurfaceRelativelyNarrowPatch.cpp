// Recording SurfaceRelativelyNarrowPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch";
}  // namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp

int ck_SetErrorSurfaceRelativelyNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV,
                                            _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceRelativelyNarrowPatch_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceRelativelyNarrowPatch";
  try {
    if (const int iCode = ck_CheckErrorUvCounts(kName, kSrc, &nU, aiU == nullptr, &nV, aiV == nullptr); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nU), static_cast<long>(nV)});
    for (int i = 0; i < nU; ++i) zItems.AddLongs({static_cast<long>(aiU[i])});
    for (int i = 0; i < nV; ++i) zItems.AddLongs({static_cast<long>(aiV[i])});
    return ck_SetErrorOnElementWithItems(kName, kSrc, pzTSur, kCkSurfaceRelativelyNarrowPatch, zItems, 13,
                                         ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
