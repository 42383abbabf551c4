#include "zuk_list/ax_FindElementById.h"

#include "kfc_utility/KxuException.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_FindElementById_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_FindElementById";
}  // namespace ax_FindElementById_cpp

int ax_FindElementById(void* pOwner, int32_t iListType, int32_t iId, void** ppElm) {
  using namespace ax_FindElementById_cpp;
  constexpr const char* kName = "ax_FindElementById";
  if (ppElm == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const zuk::KliListInterface* pzList = nullptr;
  if (const int iStatus = ax_GetListInterface(iListType, &pzList); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    return pzList->FindElementById(pOwner, iId, ppElm) ? 0 : 2;
  } catch (...) {
    // The walk has logged the failure under its own name already.
    return 99;
  }
}

int st_CheckIndexNone(void* /*pOwner*/, int32_t /*iId*/, void** ppElm) {
  if (ppElm != nullptr) *ppElm = nullptr;
  return 1;
}
