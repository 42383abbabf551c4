// Recording CurvesDuplicatePartly check errors.
#include "zuk_check/ck_SetErrorCurvesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesDuplicatePartly";
constexpr const char* kName = "ck_SetErrorCurvesDuplicatePartly";
}  // namespace ck_SetErrorCurvesDuplicatePartly_cpp

int ck_SetErrorCurvesDuplicatePartly(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, double dLength1, double dStart1,
                                     double dEnd1, double dLength2, double dStart2, double dEnd2,
                                     _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesDuplicatePartly_cpp;
  try {
    void* const apPair[2] = {pzEdge1, pzEdge2};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorCommonBody(kName, kSrc, apPair, 1, 2, &pzBody); iStatus != 0) return iStatus;
    int iMaxId = 0;
    if (const int iStatus = ax_MaxAttrIdBody(pzBody, &iMaxId); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_MaxAttrIdBody", kSrc, __LINE__);
      return 3;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus =
            ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkCurvesDuplicatePartly, 4, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (void* pElement : apPair)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pElement, 5); iStatus != 0)
        return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dLength1, dStart1, dEnd1});
    zItems.AddReals({dLength2, dStart2, dEnd2});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesDuplicatePartly_cpp::kName, ck_SetErrorCurvesDuplicatePartly_cpp::kSrc)
}
