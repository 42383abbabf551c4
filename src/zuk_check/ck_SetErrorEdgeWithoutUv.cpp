// Recording EdgeWithoutUv check errors.
#include "zuk_check/ck_SetErrorEdgeWithoutUv.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeWithoutUv_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeWithoutUv";
constexpr const char* kName = "ck_SetErrorEdgeWithoutUv";
}  // namespace ck_SetErrorEdgeWithoutUv_cpp

int ck_SetErrorEdgeWithoutUv(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeWithoutUv_cpp;
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorElementBody(kName, kSrc, pzUvc, 2, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeWithoutUv, 4, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzUvc, 5); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorEdgeWithoutUv_cpp::kName, ck_SetErrorEdgeWithoutUv_cpp::kSrc)
}
