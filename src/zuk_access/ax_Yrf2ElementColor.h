// The bridge between an element's material colour property and the colour id
// and transparency of the kernel's version-2 element records.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

// Status: 0, or 99 after the failure is logged under the function's own name.

/// Without a colour property: id -1, transparency 0. Otherwise the colour's
/// base-101 id (-1 for the default kind or a component above 100) and
/// 100 - opacity in percent. Each output is written only when given; "NULL
/// pointer" for a null element or when both outputs are null.
int ax_GetYrf2ColorIdAndTransparencyFromKfcElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement,
                                                   int32_t* piColorId, int32_t* piTransparency);
/// Both negative: the colour property is removed. Otherwise (id, transparency
/// clamped to 0) becomes the colour (ax_ConvertYrf2ColorIdToMaterialColor).
/// "NULL pointer" for a null element; a transparency above 100 fails with
/// "ax_ConvertYrf2ColorIdToMaterialColor" and changes nothing.
int ax_SetYrf2ColorIdAndTransparencyToKfcElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement,
                                                 int32_t iColorId, int32_t iTransparency);
