// Recording EdgesCoincidentPoint check errors.
#include "zuk_check/ck_SetErrorEdgesCoincidentPoint.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgesCoincidentPoint_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgesCoincidentPoint";
}  // namespace ck_SetErrorEdgesCoincidentPoint_cpp

int ck_SetErrorEdgesCoincidentPoint(_AX_EDGE* pzFirst, _AX_EDGE* pzSecond, int nPoint, const double* adParam,
                                    _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgesCoincidentPoint_cpp;
  constexpr const char* kName = "ck_SetErrorEdgesCoincidentPoint";
  try {
    if (pzFirst == pzSecond) {
      ax_ReportError(kName, 1, "two edges are the same.", kSrc, __LINE__);
      return 1;
    }
    void* const apPair[2] = {pzFirst, pzSecond};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementCommonBody(2, apPair, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementCommonBody", kSrc, __LINE__);
      return 2;
    }
    if (nPoint > 0 && adParam == nullptr) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus =
            ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgesCoincidentPoint, 3, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (void* pEdge : apPair)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pEdge, 5); iStatus != 0)
        return iStatus;
    CkErrorItems zItems;
    for (int i = 0; i < nPoint; ++i) zItems.AddReals({adParam[2 * i], adParam[2 * i + 1]});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
