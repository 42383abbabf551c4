// Reading back the BodyThin check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The owning body (*ppzBody null first) and, when pdThickness is given, the thickness. Status: 0; 1 "NULL
/// pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22 "Illegal related
/// element!" (any related element); 23 "ax_GetAttrOwner"; 24 "Illegal owner!"; 31 "ax_GetAttrDataLen"; 32
/// "Illegal attribute data"; 33 the item unreadable.
int ck_GetErrorInfoBodyThin(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody, double* pdThickness);
