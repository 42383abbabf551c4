#include "zuk_list/ax_DoForRange.h"

#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DoForRange_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_DoForRange";
}  // namespace ax_DoForRange_cpp

int ax_DoForRange(void* pFirst, void* pLast, int iListType, zuk::KliElementFunc pfFunc, int bStop, void* pUserData) {
  using namespace ax_DoForRange_cpp;
  constexpr const char* kName = "ax_DoForRange";
  try {
    const zuk::KliListInterface* pzList = nullptr;
    if (const int iStatus = ax_GetListInterface(iListType, &pzList); iStatus != 0 || pzList == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetListInterface", kSrc, __LINE__);
      return 99;
    }
    return pzList->FindElementById(pFirst, pLast, pfFunc, bStop, pUserData);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
