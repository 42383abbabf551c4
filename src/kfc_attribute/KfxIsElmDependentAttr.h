// Whether an attribute depends on the elements it describes: such an attribute
// is attached to the element given, never passed on to a carrier element.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// KfxIsElmDependentAttr2 without the second flag.
void KfxIsElmDependentAttr(KxmSmartPtr<KxmAttribute> pzAttribute, int32_t* pbIsDependent);

/// *pbIsDependent: a note holding a part-property key, or an attribute of a
/// type that depends on its elements. *pbSecond (may be null): 0 for a note,
/// else the type's flag (1 for independent types). Throws
/// "!pzAttribute.IsNull()" and "NULL != pbIsDependent".
void KfxIsElmDependentAttr2(KxmSmartPtr<KxmAttribute> pzAttribute, int32_t* pbIsDependent, int32_t* pbSecond);

/// The note part of KfxIsElmDependentAttr2.
void st_IsElmDependentNote(const KxmSmartPtr<KxmAttribute>& pzNote, int32_t* pbIsDependent, int32_t* pbSecond);

}  // namespace kfc
