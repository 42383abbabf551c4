// Recording ThinPart check errors.
#include "zuk_check/ck_SetErrorThinPart.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorThinPart_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorThinPart";
constexpr const char* kName = "ck_SetErrorThinPart";
}  // namespace ck_SetErrorThinPart_cpp

int ck_SetErrorThinPart(_AX_BODY* pzBody, double dThickness, const double* adDirection, const double* adPosition,
                        _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorThinPart_cpp;
  try {
    if (adDirection == nullptr || adPosition == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkThinPart, 1, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dThickness});
    zItems.AddReals({adDirection[0], adDirection[1], adDirection[2]});
    zItems.AddReals({adPosition[0], adPosition[1], adPosition[2]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 3); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorThinPart_cpp::kName, ck_SetErrorThinPart_cpp::kSrc)
}
