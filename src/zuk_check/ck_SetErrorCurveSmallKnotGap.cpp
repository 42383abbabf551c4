// Recording CurveSmallKnotGap check errors.
#include "zuk_check/ck_SetErrorCurveSmallKnotGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurveSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurveSmallKnotGap";
constexpr const char* kName = "ck_SetErrorCurveSmallKnotGap";
}  // namespace ck_SetErrorCurveSmallKnotGap_cpp

int ck_SetErrorCurveSmallKnotGap(_AX_EDGE* pzEdge, int nCount, const int* aiIndex, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurveSmallKnotGap_cpp;
  try {
    if (nCount < 0 || (nCount > 0 && aiIndex == nullptr)) {
      ax_ReportError(kName, 10, "Invalid argument", kSrc, __LINE__);
      return 10;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveSmallKnotGap, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    for (int i = 0; i < nCount; ++i) zItems.AddLongs({aiIndex[i]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorCurveSmallKnotGap_cpp::kName, ck_SetErrorCurveSmallKnotGap_cpp::kSrc)
}
