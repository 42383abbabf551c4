// The error location of check-error attributes.
#include "zuk_element/ax_HandleErrorAttriuteLocation.h"

#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"

namespace ax_HandleErrorAttriuteLocation_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_HandleErrorAttriuteLocation";
constexpr const char* kLocationKey = "$ErrorLocation";
}  // namespace ax_HandleErrorAttriuteLocation_cpp

int ax_RemoveErrorAttributeLocation(_AX_ATTRIBUTE* pzAttr) {
  using namespace ax_HandleErrorAttriuteLocation_cpp;
  try {
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzMirror;
    if (pzAttr == nullptr || ax_GetAttrYrf3Attribute(pzAttr, &pzMirror) != 0 || pzMirror.IsNull())
      throw kfc::KxuRuntimeError("e3_GetAttributeYrf3Attribute", kSrc, __LINE__);
    pzMirror->OnRemovePropertyForZukInternalUse(kfc::KxmPropertyKey(kLocationKey));
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveErrorAttributeLocation", kSrc)
}
