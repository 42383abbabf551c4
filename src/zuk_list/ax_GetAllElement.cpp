#include "zuk_list/ax_GetAllElement.h"

#include "geometry_core/er_ErrorStack.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetAllElement_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_GetAllElement";
}  // namespace ax_GetAllElement_cpp

int ax_GetAllElement(void* pOwner, int iListType, int* pnElement, void*** papElement) {
  using namespace ax_GetAllElement_cpp;
  constexpr const char* kName = "ax_GetAllElement";
  if (pnElement == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pnElement = 0;
  if (papElement != nullptr) *papElement = nullptr;
  if (pOwner == nullptr) return erPushCode(kName, 2, "NULL pointer");
  const zuk::KliListInterface* pzList = nullptr;
  if (const int iStatus = ax_GetListInterface(iListType, &pzList); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    pzList->GetAllElement(pOwner, pnElement, papElement);
    return 0;
  } catch (...) {
    // The list has logged the failure; nothing was handed out.
    *pnElement = 0;
    return 99;
  }
}
