// Where in space a check found a defect: the "$ErrorLocation" property of the
// data-model mirror of a check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Removes the location from the attribute (whatever its type); an attribute
/// without one is left as it is. Status: 0; 99 after a logged failure
/// ("e3_GetAttributeYrf3Attribute" for a handle without data-model mirror).
int ax_RemoveErrorAttributeLocation(_AX_ATTRIBUTE* pzAttr);
