// Recording SurfaceSmallKnotGap check errors.
#include "zuk_check/ck_SetErrorSurfaceSmallKnotGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceSmallKnotGap";
constexpr const char* kName = "ck_SetErrorSurfaceSmallKnotGap";
}  // namespace ck_SetErrorSurfaceSmallKnotGap_cpp

int ck_SetErrorSurfaceSmallKnotGap(_AX_TSUR* pzTSur, int nU, const int* aiU, const double* adU, int nV, const int* aiV,
                                   const double* adV, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceSmallKnotGap_cpp;
  try {
    if (nU < 0 || nV < 0 || (nU > 0 && (aiU == nullptr || adU == nullptr)) ||
        (nV > 0 && (aiV == nullptr || adV == nullptr))) {
      ax_ReportError(kName, 10, "Invalid argument", kSrc, __LINE__);
      return 10;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceSmallKnotGap, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddLongs({nU, nV});
    for (int i = 0; i < nU; ++i) zItems.AddLongReals(aiU[i], {adU[i]});
    for (int i = 0; i < nV; ++i) zItems.AddLongReals(aiV[i], {adV[i]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 14); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfaceSmallKnotGap_cpp::kName, ck_SetErrorSurfaceSmallKnotGap_cpp::kSrc)
}
