// The public element calls over the list access table.
#include "zuk_list/ax_ElementListCalls.h"

#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ElementListCalls_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ElementListCalls";
}  // namespace ax_ElementListCalls_cpp

int ax_GetElementType(const void* pElement, uint8_t* peType) {
  using namespace ax_ElementListCalls_cpp;
  constexpr const char* kName = "ax_GetElementType";
  if (pElement == nullptr) {
    ax_ReportError(kName, 1, "Illegal input(elmp)", kSrc, __LINE__);
    return 1;
  }
  if (peType == nullptr) {
    ax_ReportError(kName, 2, "Illegal input(type)", kSrc, __LINE__);
    return 2;
  }
  // Every block a handle points to begins with the type code byte.
  *peType = *static_cast<const unsigned char*>(pElement);
  return 0;
}

int ax_GetParentElement(void* pElement, int iListType, void** ppParent) {
  using namespace ax_ElementListCalls_cpp;
  constexpr const char* kName = "ax_GetParentElement";
  if (pElement == nullptr || ppParent == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const zuk::KliListInterface* pzList = nullptr;
  if (ax_GetListInterface(iListType, &pzList) != 0) {
    ax_ReportError(kName, 99, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    *ppParent = pzList->GetParentElement(pElement);
    return 0;
  } catch (...) {
    // The list has logged the failure.
    return 99;
  }
}
