// The component representation (the body) an element belongs to, alone or as a
// group: where attributes that describe those elements have to live.
#pragma once

#include <cstdint>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// *ppzCompRep (released first) receives the representation of pzElement:
/// an attribute's owner when that is a representation, the owner of a B-rep
/// element (a trimmed vertex's or edge's edge, a trimmed face's shell), or the
/// element itself when it is a representation. Else null, with
/// *pbIsModelAttribute true for an attribute owned elsewhere, or
/// *pbIsBrepElement false for any other element. A B-rep element outside a
/// representation throws "!pzCompRep.IsNull()". Throws
/// "pbIsModelAttribute != NULL && pbIsBrepElement != NULL" and "NULL pointer".
void KfxGetElementBody(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                       bool* pbIsModelAttribute, bool* pbIsBrepElement);

/// The one representation of the n elements, model attributes passed over
/// while none is found yet; null with *pbIsBrepElement false at the first
/// element that is no B-rep element, or with *pbCommonParentBodyExist false
/// once a later element lies elsewhere or is a model attribute. Null with both
/// flags true for no elements. Throws
/// "ppzCompRep != NULL && pbCommonParentBodyExist != NULL && pbIsBrepElement != NULL"
/// and "NULL pointer" for a null array with n > 0.
void KfxGetElementCommonBody(int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement,
                             KxmSmartPtr<KxmCompRep>* ppzCompRep, bool* pbCommonParentBodyExist,
                             bool* pbIsBrepElement);

}  // namespace kfc
