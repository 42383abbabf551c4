// Reading back the BodyMultiVolume check-error attribute (type 158).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's owner, which must be a body.
/// Status: 0; 1 "NULL pointer" (ppzBody); 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements"; 22 "Illegal related
/// element!" (any related element); 23 "ax_GetAttrOwner"; 24 "Illegal owner!".
int ck_GetErrorInfoBodyMultiVolume(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody);
