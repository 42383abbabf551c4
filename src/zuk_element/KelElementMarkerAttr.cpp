// Marker attributes on elements.
#include "zuk_element/KelElementMarkerAttr.h"

#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"

namespace KelElementMarkerAttr_cpp {
constexpr const char* kSrc = "src/zuk_element/KelElementMarkerAttr";
}  // namespace KelElementMarkerAttr_cpp

bool KelElementMarkerAttr::IsMarkedElement(void* pElement, int iAttrType) {
  using namespace KelElementMarkerAttr_cpp;
  try {
    int nAttr = 0;
    if (ax_GetElmRelatedAttribute(pElement, iAttrType, &nAttr, nullptr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute", kSrc, __LINE__);
    return nAttr > 0;
  }
  KXU_CATCH_RETHROW("KelElementMarkerAttr::IsMarkedElement", kSrc)
}
