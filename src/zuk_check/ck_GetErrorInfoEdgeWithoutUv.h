// Reading back the EdgeWithoutUv check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The parameter curve into ppzUvc when given. Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoEdgeWithoutUv(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc);
