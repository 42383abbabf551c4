// Recording CurvesDuplicate check errors.
#include "zuk_check/ck_SetErrorCurvesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesDuplicate";
constexpr const char* kName = "ck_SetErrorCurvesDuplicate";
}  // namespace ck_SetErrorCurvesDuplicate_cpp

int ck_SetErrorCurvesDuplicate(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesDuplicate_cpp;
  try {
    void* const apPair[2] = {pzEdge1, pzEdge2};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorCommonBody(kName, kSrc, apPair, 1, 2, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkCurvesDuplicate, 3, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (void* pElement : apPair)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pElement, 4); iStatus != 0)
        return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesDuplicate_cpp::kName, ck_SetErrorCurvesDuplicate_cpp::kSrc)
}
