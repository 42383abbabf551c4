// Read of a many-to-one relation embedded in a data-model object: the object at
// the relation's other end as a counted reference.
#pragma once

#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ReadRelatedObject_h {
constexpr const char* kSrc = "src/zuk_access/ax_ReadRelatedObject";
}  // namespace ax_ReadRelatedObject_h

/// *ppzRelated := the related object (its header made when missing), or empty
/// when the relation is not linked. Status: 0; 1 "NULL pointer"; 99 exception.
template <class Relation, class T>
int ax_ReadRelatedObject(const kfc::KxmRUHNTo1<Relation>* pzRelation, kfc::KxmSmartPtr<T>* ppzRelated) {
  using namespace ax_ReadRelatedObject_h;
  constexpr const char* kName = "ax_ReadRelatedObject";
  try {
    if (pzRelation == nullptr || ppzRelated == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    kfc::KxmSmartPtr<typename Relation::Owner> pzOwner;
    pzRelation->GetPairElement(pzOwner);
    *ppzRelated = kfc::KxmSmartPtr<T>(pzOwner);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
