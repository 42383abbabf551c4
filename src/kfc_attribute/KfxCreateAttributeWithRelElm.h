// Creating an attribute together with its "$RelElem" relations, in the owner
// that the related elements choose: their common body or the model component.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

/// A new attribute of iType related to the nElement elements: owned by their
/// common component representation, else by the session's model component
/// (assembly-level elements, mixed bodies, no elements). The model component
/// as the only element gives a model attribute related to nothing.
/// *ppzAttr (may be null) receives it. Throws "Illegal mixture of element"
/// for assembly-level and other elements together, and the attach errors.
void KfxCreateAttributeWithRelElm(int32_t iType, int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement,
                                  KxuRefCountPtr<KxmModelSession> pzSession, KxmSmartPtr<KxmAttribute>* ppzAttr);

/// The same in the given owner. A failure after creation leaves the attribute
/// in its owner. Throws "!bAttachedElemNotExist && !bAttrIsLinked".
void KfxCreateAttributeWithRelElm2(int32_t iType, KxmSmartPtr<KxmElementOwner> pzOwner, int32_t nElement,
                                   const KxmSmartPtr<KxmElement>* apzElement, KxmSmartPtr<KxmAttribute>* ppzAttr);

/// *pbAssemblyLevel: 1 when every element is a component or an assembly
/// instance, 0 when none is. Throws "NULL pointer" and "Illegal mixture of element".
void st_CheckBodyAndModel(int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement, int32_t* pbAssemblyLevel);

}  // namespace kfc
