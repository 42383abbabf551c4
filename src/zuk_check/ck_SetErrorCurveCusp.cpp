// Recording CurveCusp check errors.
#include "zuk_check/ck_SetErrorCurveCusp.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurveCusp_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveCusp";
}  // namespace ck_SetErrorCurveCusp_cpp

int ck_SetErrorCurveCusp(_AX_EDGE* pzEdge, int nCusp, const double* adParam, const double* adAngle,
                         _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveCusp_cpp;
  constexpr const char* kName = "ck_SetErrorCurveCusp";
  try {
    if (nCusp > 0 && (adParam == nullptr || adAngle == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveCusp, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    for (int i = 0; i < nCusp; ++i) zItems.AddReals({adParam[i], adAngle[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
