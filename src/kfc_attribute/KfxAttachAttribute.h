// Relating an attribute to an element it describes ("$RelElem"): which element
// receives the relation, which kinds are refused, and which relation comes first.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Key of the relation from an attribute (master) to an element it describes.
constexpr const char* KFX_REL_ELEM_KEY = "$RelElem";

/// The five-argument form with the existing-link check on.
void KfxAttachAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                        int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);

/// Relates pzAttribute to pzElement, or to the element that carries
/// attributes for it (a loop's face, a trimmed face's face, a trimmed edge's
/// edge, a shell's volume), unless the attribute depends on its elements.
/// Outputs (may be null, set to 0 first): *pbAttachedElemNotExist 1 when
/// there is no element to relate to; *pbAttrIsLinked 1 when iCheckLink is set
/// and the relation exists already. Both leave everything unchanged. Throws
/// "!pzAttribute.IsNull()", "invalid type" for kinds that carry no
/// attributes and "AX_MODEL_TYPE was originally not supported." for the
/// model component.
void KfxAttachAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                        int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);

/// KfxAttachAttribute that makes the element the attribute's first element.
void KfxAttachFirstAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                             int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);

/// The shared body; bFirstAtElement puts the attribute first among the
/// element's attributes, bFirstAtAttribute the element first among the
/// attribute's elements.
void st_AttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked,
                        bool bFirstAtElement, bool bFirstAtAttribute);

/// *pfLinked: 1 when the attribute has a "$RelElem" relation to the element
/// (0 for a null element). Throws "pfLinked != NULL" and "!pzAttribute.IsNull()".
void st_ElementIsAlreadyLinked2Attribute(const KxmSmartPtr<KxmElement>& pzElement,
                                         const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pfLinked);

}  // namespace kfc
