// Writing the element type code at the head of an element block.
#include "zuk_access/ax_SetElementType.h"

#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetElementType_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetElementType";
}  // namespace ax_SetElementType_cpp

int ax_SetElementType(void* pElement, uint8_t eType) {
  using namespace ax_SetElementType_cpp;
  if (pElement == nullptr) {
    ax_ReportError("ax_SetElementType", 1, "Illegal input(elmp)", kSrc, __LINE__);
    return 1;
  }
  // Every block a handle points to begins with the type code byte; a byte
  // store may alias any object.
  *static_cast<unsigned char*>(pElement) = eType;
  return 0;
}
