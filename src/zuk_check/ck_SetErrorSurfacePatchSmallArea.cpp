// Recording SurfacePatchSmallArea check errors.
#include "zuk_check/ck_SetErrorSurfacePatchSmallArea.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacePatchSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacePatchSmallArea";
constexpr const char* kName = "ck_SetErrorSurfacePatchSmallArea";
}  // namespace ck_SetErrorSurfacePatchSmallArea_cpp

int ck_SetErrorSurfacePatchSmallArea(_AX_TSUR* pzTSur, int nCount, const int* aiU, const int* aiV, const double* adArea,
                                     _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacePatchSmallArea_cpp;
  try {
    if (nCount <= 0 || aiU == nullptr || aiV == nullptr || adArea == nullptr) {
      ax_ReportError(kName, 1, "No small patch parameter", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfacePatchSmallArea, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    for (int i = 0; i < nCount; ++i)
      ck_AddFormattedItem(&zItems, "%5ld%5ld%25.16E", static_cast<long>(aiU[i]), static_cast<long>(aiV[i]), adArea[i]);
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfacePatchSmallArea_cpp::kName, ck_SetErrorSurfacePatchSmallArea_cpp::kSrc)
}
