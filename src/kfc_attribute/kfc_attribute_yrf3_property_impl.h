// Reading one element-reference property of an attribute as plain element
// pointers, for the kernel's attribute layer.
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"

namespace kfc {

/// 0 when pzAttribute has an element property under acKey, -1 when not.
/// *pnElement: its number of live related elements; with ppzElements, a new
/// array (KfxCallocMemory, freed by the caller) of those elements in relation
/// order, null for none. No references are taken. Throws
/// "pzAttribute != NULL" and "pnElement != NULL".
int32_t st_GetElementProperty(KxmAttribute* pzAttribute, const char* acKey, int32_t* pnElement,
                              KxmElement*** ppzElements);

}  // namespace kfc
