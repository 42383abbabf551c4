// Reading back the EdgeDir check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge. Status: 0; 1 "NULL pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoEdgeDir(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge);
