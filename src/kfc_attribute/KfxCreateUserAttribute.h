// Creating user attributes: a type-23 attribute with its record, in an owner,
// or as a model user attribute for a representation, occurrence tree or the model.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// st_CreateUserAttribute without a subtype.
void KfxCreateUserAttribute(KxmSmartPtr<KxmElementOwner> pzOwner, int32_t iValueType, const char* acKey,
                            const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr);

/// A new user attribute in pzOwner holding the record; *ppzAttr (may be null)
/// receives it. Throws "acKey != NULL" and "iType >= 0 && iType <= 5" before
/// anything is created.
void st_CreateUserAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iValueType, const char* acKey,
                            const char* acValue, const char* acSubType, KxmSmartPtr<KxmAttribute>* ppzAttr);

/// A user attribute of the model component: related to the element owner of
/// a representation or occurrence tree, or to nothing for the model component
/// itself. Throws the model-component test's text for another component and
/// "Illegal element to attach model user attribute" for other elements.
void KfxCreateModelUserAttribute(KxmSmartPtr<KxmElement> pzElement, int32_t iValueType, const char* acKey,
                                 const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr);

}  // namespace kfc
