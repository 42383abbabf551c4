#include "kfc_attribute/KfxElementKind.h"

#include <cstring>

#include "kfc_model/KxmRuntimeClass.h"

namespace kfc {

bool KfxIsKindOfClassNamed(const KxmObject* pzObject, const char* acClassName) {
  if (pzObject == nullptr || acClassName == nullptr) return false;
  for (const KxmRuntimeClass* pzClass = pzObject->GetRuntimeClass(); pzClass != nullptr;
       pzClass = pzClass->GetBaseClass()) {
    if (std::strcmp(pzClass->GetClassName(), acClassName) == 0) return true;
  }
  return false;
}

}  // namespace kfc
