// Reading back the EdgeSmallStep check-error attribute (type 194).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge and, when pdLength is given, its length (items not read
/// otherwise). Status: 0; 1 "NULL pointer" (ppzEdge); 11, 12, 21 to 24 as
/// every getter; 41 "ax_GetAttrDataLen"; 42 "invalid number of data"; 31
/// "ax_GetAttrData"; 32 "ax_sscanf".
int ck_GetErrorInfoEdgeSmallStep(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdLength);
