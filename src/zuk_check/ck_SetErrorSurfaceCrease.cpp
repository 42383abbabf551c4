// Recording SurfaceCrease check errors.
#include "zuk_check/ck_SetErrorSurfaceCrease.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceCrease_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceCrease";
}  // namespace ck_SetErrorSurfaceCrease_cpp

int ck_SetErrorSurfaceCrease(_AX_TSUR* pzTSur, int nU, const double* adUParam, const double* adUAngle, int nV,
                             const double* adVParam, const double* adVAngle, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceCrease_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceCrease";
  try {
    if (nU <= 0 && nV <= 0) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    // A negative count would be stored and make the record unreadable.
    nU = nU > 0 ? nU : 0;
    nV = nV > 0 ? nV : 0;
    if ((nU > 0 && (adUParam == nullptr || adUAngle == nullptr)) ||
        (nV > 0 && (adVParam == nullptr || adVAngle == nullptr))) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceCrease, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nU), static_cast<long>(nV)});
    for (int i = 0; i < nU; ++i) zItems.AddReals({adUParam[i], adUAngle[i]});
    for (int i = 0; i < nV; ++i) zItems.AddReals({adVParam[i], adVAngle[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
