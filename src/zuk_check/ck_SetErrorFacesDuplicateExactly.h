// The check-error attribute of the FacesDuplicateExactly category (type 180): a group of faces
// that duplicate each other exactly, one attribute per group.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFacesDuplicateExactly = 180;

/// Records that the two duplicate each other: their groups merge under a new attribute (the first element's group
/// first), and the old attributes are deleted once it relates every element. *ppzAttr (may be null) receives the
/// new attribute. Status: 0; 1 "ax_GetElementCommonBody"; 2 "No Common Body"; 11 "ck_GetElementError"; 12
/// "Attribute is duplicated"; 13 "Attribute is already created." (nothing changes); 21
/// "ax_GetAttrRelatedElementType"; 22 "ax_delatr"; 31 "ax_CreateAttribute"; 32 "ax_AttachAttribute". A failure
/// leaves the old groups as they were.
int ck_SetErrorFacesDuplicateExactly(_AX_FACE* pzFace1, _AX_FACE* pzFace2, _AX_ATTRIBUTE** ppzAttr);
