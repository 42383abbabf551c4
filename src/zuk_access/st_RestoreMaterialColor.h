// A kernel colour id and transparency restored on a data-model element as its
// "$Color" material-colour property.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

/// Sets "$Color" to the session's shared material colour for the id with the
/// transparency (a negative transparency counts as 0); a negative id changes
/// nothing. The argument's reference goes on every path. Throws
/// "!pzKxmElement.IsNull()", "ax_ConvertYrf2ColorIdToMaterialColor" (an id that
/// does not decode, a transparency above 100) and "pzSession != 0"; reported
/// under "st_RestoreMaterialColor" and rethrown.
void st_RestoreMaterialColor(kfc::KxmSmartPtr<kfc::KxmElement> pzKxmElement, int32_t iColorId,
                             int32_t iTransparency);
