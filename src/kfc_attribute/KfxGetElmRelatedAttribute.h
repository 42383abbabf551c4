// The attributes of one type that describe an element: those related to it by
// "$RelElem", or, for the model component, the model attributes.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Appends (never clears) the attributes of iType related to pzElement, in
/// the order of its relation list; for the model component, its own
/// attributes of iType that are related to no element, in owner order.
/// Throws "!pzElement.IsNull()" and "pzAttributeArray != NULL".
void KfxGetElmRelatedAttribute(KxmSmartPtr<KxmElement> pzElement, int32_t iType,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray);

}  // namespace kfc
