// The owner of an attribute.
#include "zuk_access/ax_GetAttrOwner.h"

#include <cstdint>

#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetAttrOwner_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAttrOwner";
constexpr int kAttributeListType = 29;
constexpr char kNoOwnerType = static_cast<char>(255);
}  // namespace ax_GetAttrOwner_cpp

int ax_GetAttrOwner(void* pAttribute, char* peType, void** ppOwner) {
  using namespace ax_GetAttrOwner_cpp;
  constexpr const char* kName = "ax_GetAttrOwner";
  if (pAttribute == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  void* pOwner = nullptr;
  if (ax_GetParentElement(pAttribute, kAttributeListType, &pOwner) != 0) {
    ax_ReportError(kName, 4, "ax_GetParentElement", kSrc, __LINE__);
    return 4;
  }
  char eType = kNoOwnerType;
  if (pOwner != nullptr) {
    uint8_t eOwnerType = 0;
    if (ax_GetElementType(pOwner, &eOwnerType) != 0) {
      ax_ReportError(kName, 11, "ax_GetElementType", kSrc, __LINE__);
      return 11;
    }
    eType = static_cast<char>(eOwnerType);
  }
  if (peType != nullptr) *peType = eType;
  if (ppOwner != nullptr) *ppOwner = pOwner;
  return 0;
}
