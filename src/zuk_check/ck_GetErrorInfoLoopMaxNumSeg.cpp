// Reading back LoopMaxNumSeg check errors.
#include "zuk_check/ck_GetErrorInfoLoopMaxNumSeg.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorLoopMaxNumSeg.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoLoopMaxNumSeg_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoLoopMaxNumSeg";
constexpr const char* kName = "ck_GetErrorInfoLoopMaxNumSeg";
}  // namespace ck_GetErrorInfoLoopMaxNumSeg_cpp

int ck_GetErrorInfoLoopMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, int* pnSegment) {
  using namespace ck_GetErrorInfoLoopMaxNumSeg_cpp;
  try {
    void* pLoop = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkLoopMaxNumSeg, AX_LOOP_TYPE,
                                                  ppzLoop == nullptr ? nullptr : &pLoop);
        iStatus != 0)
      return iStatus;
    *ppzLoop = static_cast<_AX_LOOP*>(pLoop);
    if (pnSegment == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Illegal data", kSrc, __LINE__);
      return 32;
    }
    return ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, pnSegment);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoLoopMaxNumSeg_cpp::kName, ck_GetErrorInfoLoopMaxNumSeg_cpp::kSrc)
}
