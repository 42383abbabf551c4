// Recording SurfacesDuplicate check errors.
#include "zuk_check/ck_SetErrorSurfacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacesDuplicate";
constexpr const char* kName = "ck_SetErrorSurfacesDuplicate";
}  // namespace ck_SetErrorSurfacesDuplicate_cpp

int ck_SetErrorSurfacesDuplicate(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacesDuplicate_cpp;
  try {
    void* const apPair[2] = {pzTSur1, pzTSur2};
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorCommonBody(kName, kSrc, apPair, 1, 2, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkSurfacesDuplicate, 3, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    for (void* pElement : apPair)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pElement, 4); iStatus != 0)
        return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfacesDuplicate_cpp::kName, ck_SetErrorSurfacesDuplicate_cpp::kSrc)
}
