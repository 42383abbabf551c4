// Reading back the ThinPart check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The owning body (*ppzBody null first), and into the outputs given the thickness, the direction and the
/// position (three reals each); related elements are not examined. Status: 0; 1 "Null pointer."; 2
/// "ax_GetAttrType"; 3 "Illegal attribute type."; 4 "ax_GetAttrOwner"; 5 "Illegal owner"; 6 "ax_GetAttrDataLen";
/// 7 "Illegal attribute data num"; 8, 9, 10 the thickness, direction, position item unreadable.
int ck_GetErrorInfoThinPart(_AX_ATTRIBUTE* pzAttr, _AX_BODY** ppzBody, double* pdThickness, double* adDirection,
                            double* adPosition);
