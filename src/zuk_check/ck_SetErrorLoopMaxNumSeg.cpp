// Recording LoopMaxNumSeg check errors.
#include "zuk_check/ck_SetErrorLoopMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopMaxNumSeg";
constexpr const char* kName = "ck_SetErrorLoopMaxNumSeg";
}  // namespace ck_SetErrorLoopMaxNumSeg_cpp

int ck_SetErrorLoopMaxNumSeg(_AX_LOOP* pzLoop, int nSegment, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopMaxNumSeg_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzLoop, kCkLoopMaxNumSeg, zAttr.Ref()); iStatus != 0)
      return iStatus;
    CkErrorItems zItems;
    ck_AddFormattedItem(&zItems, "%10ld", static_cast<long>(nSegment));
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 4); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorLoopMaxNumSeg_cpp::kName, ck_SetErrorLoopMaxNumSeg_cpp::kSrc)
}
