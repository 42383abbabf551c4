// Recording SurfaceTwist check errors.
#include "zuk_check/ck_SetErrorSurfaceTwist.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceTwist_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceTwist";
}  // namespace ck_SetErrorSurfaceTwist_cpp

int ck_SetErrorSurfaceTwist(_AX_TSUR* pzTSur, int nCount, const int* aiU, const int* aiV, const double* adAngle,
                            _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceTwist_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceTwist";
  try {
    if (nCount <= 0 || aiU == nullptr || aiV == nullptr || adAngle == nullptr) {
      ax_ReportError(kName, 1, "No twist parameter", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceTwist, zAttr.Ref()); iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    for (int i = 0; i < nCount; ++i)
      ck_AddFormattedItem(&zItems, "%5ld%5ld%25.16E", static_cast<long>(aiU[i]), static_cast<long>(aiV[i]), adAngle[i]);
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
