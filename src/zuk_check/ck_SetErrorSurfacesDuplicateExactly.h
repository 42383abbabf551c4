// The check-error attribute of the SurfacesDuplicateExactly category (type 179): a group of surfaces
// that duplicate each other exactly, one attribute per group.
#pragma once

#include "zuk_list/ax_ElementHandle.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"

/// Records that the two duplicate each other: their groups merge under a new attribute (the first element's group
/// first), and the old attributes are deleted once it relates every element. *ppzAttr (may be null) receives the
/// new attribute. Status: 0; 1 "ax_GetElementCommonBody"; 2 "No Common Body"; 11 "ck_GetElementError"; 12
/// "Attribute is duplicated"; 15 "Attribute is already created." (nothing changes); 13
/// "ax_GetAttrRelatedElementType"; 14 "ax_delatr"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute". A failure
/// leaves the old groups as they were.
int ck_SetErrorSurfacesDuplicateExactly(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, _AX_ATTRIBUTE** ppzAttr);
