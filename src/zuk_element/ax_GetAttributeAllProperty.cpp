// Reading all version-2 properties of an annotation attribute.
#include "zuk_element/ax_GetAttributeAllProperty.h"

#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetAttributeAllProperty_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetAttributeAllProperty";
}  // namespace ax_GetAttributeAllProperty_cpp

int ax_GetAttributeAllProperty(_AX_ATTRIBUTE* pzAttr, int32_t* pnProperty, char*** paacKey, char*** paacValue) {
  using namespace ax_GetAttributeAllProperty_cpp;
  try {
    if (pnProperty == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL input", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
    if (pzAttr != nullptr && ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrYrf3Attribute", kSrc, __LINE__);
    int32_t n = 0;
    char** aacKey = nullptr;
    char** aacValue = nullptr;
    kfc::KfxGetAttributeAllProperty(pzYrf3Attr, &n, &aacKey, paacValue != nullptr ? &aacValue : nullptr);
    *pnProperty = n;
    if (paacKey != nullptr)
      *paacKey = aacKey;
    else
      ax_FreePointerArray(n, &aacKey);
    if (paacValue != nullptr) *paacValue = aacValue;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttributeAllProperty", kSrc)
}
