// Recording SurfaceCrease check errors.
#include "zuk_check/ck_SetErrorSurfaceCrease.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceCrease_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceCrease";
}  // namespace ck_SetErrorSurfaceCrease_cpp

int ck_SetErrorSurfaceCrease(_AX_TSUR* pzTSur, int nU, const double* adUParam, const double* adUAngle, int nV,
                             const double* adVParam, const double* adVAngle, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceCrease_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceCrease";
  try {
    const bool bUMissing = adUParam == nullptr || adUAngle == nullptr;
    const bool bVMissing = adVParam == nullptr || adVAngle == nullptr;
    if (const int iCode = ck_CheckErrorUvCounts(kName, kSrc, &nU, bUMissing, &nV, bVMissing); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nU), static_cast<long>(nV)});
    for (int i = 0; i < nU; ++i) zItems.AddReals({adUParam[i], adUAngle[i]});
    for (int i = 0; i < nV; ++i) zItems.AddReals({adVParam[i], adVAngle[i]});
    return ck_SetErrorOnElementWithItems(kName, kSrc, pzTSur, kCkSurfaceCrease, zItems, 13, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
