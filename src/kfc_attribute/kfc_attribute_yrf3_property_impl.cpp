#include "kfc_attribute/kfc_attribute_yrf3_property_impl.h"

#include <vector>

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace kfc_attribute_yrf3_property_impl_cpp {
constexpr const char* kSrc = "src/kfc_attribute/kfc_attribute_yrf3_property_impl";
}  // namespace kfc_attribute_yrf3_property_impl_cpp

namespace kfc {

int32_t st_GetElementProperty(KxmAttribute* pzAttribute, const char* acKey, int32_t* pnElement,
                              KxmElement*** ppzElements) {
  using namespace kfc_attribute_yrf3_property_impl_cpp;
  try {
    if (pzAttribute == nullptr) throw KxuRuntimeError("pzAttribute != NULL", kSrc, 25);
    if (pnElement == nullptr) throw KxuRuntimeError("pnElement != NULL", kSrc, 26);
    if (ppzElements == nullptr) {
      return pzAttribute->GetElementProperty(acKey, pnElement, nullptr) ? 0 : -1;
    }
    *pnElement = 0;
    *ppzElements = nullptr;
    std::vector<KxmGenericRUHListRelation*> vecRelations;
    int32_t nRelation = 0;
    if (!pzAttribute->GetElementProperty(acKey, &nRelation, &vecRelations)) return -1;
    if (vecRelations.empty()) return 0;
    KxmElement** apzElements =
        static_cast<KxmElement**>(KfxCallocMemory(vecRelations.size(), sizeof(KxmElement*)));
    int32_t nFilled = 0;
    for (KxmGenericRUHListRelation* pzRel : vecRelations) {
      KxmElement* const pzElement = pzRel != nullptr ? pzRel->GetSlaveElement() : nullptr;
      if (pzElement != nullptr) apzElements[nFilled++] = pzElement;
    }
    *ppzElements = apzElements;
    *pnElement = nFilled;
    return 0;
  }
  KXU_CATCH_RETHROW_AT("st_GetElementProperty", kSrc, 67)
}

}  // namespace kfc
