// Reading back the CurvesDuplicatePartly check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two edges; each edge's overlap length and parameter range (two reals) when both of its outputs are given.
/// Status: 0; 1 "NULL pointer" (an edge output); 2 "ax_GetAttrType"; 3 "Illegal attribute type!"; 4
/// "ax_GetAttrAllElements"; 5, 7 "Illegal related element!"; 6 "ax_GetElementType"; 11 "ax_GetAttrDataLen"; 12
/// "Inconsistent data length"; 13, 14 item 1, item 2 unreadable.
int ck_GetErrorInfoCurvesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2,
                                         double* pdLength1, double* adRange1, double* pdLength2, double* adRange2);
