// Creating an attribute of a given type in an element owner, with the data
// slots every new attribute starts with.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Data slots reserved on every new attribute.
constexpr int32_t KFX_ATTRIBUTE_MIN_DATA_SLOTS = 5;

/// *ppzAttr (cleared first) receives a new attribute of iType made in
/// pzOwner's scope. Throws "ppzAttr != NULL" and, for log types,
/// "invalid attr type". The owner must be given.
void KfxCreateAttribute(int32_t iType, KxmSmartPtr<KxmElementOwner> pzOwner, KxmSmartPtr<KxmAttribute>* ppzAttr);

/// The owner's CreateAttribute and the type, without the slot reservation.
void st_CreateYrf3Attribute(int32_t iType, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                            KxmSmartPtr<KxmAttribute>* ppzAttr);

}  // namespace kfc
