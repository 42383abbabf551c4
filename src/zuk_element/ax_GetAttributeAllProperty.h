// Reading the version-2 properties of an annotation attribute: every key with
// its content, in list order, as texts the caller owns.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pnProperty and, when asked for, a new array of new key texts and a new array
/// of new content texts in read form (the stored line length kept where the
/// attribute's type says so); count 0 and null arrays for none. Each array goes
/// back with ax_FreePointerArray (count, array). Status: 0; 99 a null
/// attribute or count, or a failure of the data model (logged).
int ax_GetAttributeAllProperty(_AX_ATTRIBUTE* pzAttr, int32_t* pnProperty, char*** paacKey, char*** paacValue);
