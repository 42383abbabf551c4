// Reading back the UvCurveGap check-error attribute (type 106).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge and the two faces (apzFace, two entries); with any value output
/// given, t, the two u values (adU), the two v values (adV) and the gap. Every
/// output is optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not three elements; 23, 24 not an edge and two
/// faces; 41 "ax_GetAttrDataLen"; 42 "Invalid data length" (not four items);
/// 51, 52, 53 item 0, items 1 and 2, item 3 unreadable.
int ck_GetErrorInfoUvCurveGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE* apzFace[2], double* pdT,
                              double adU[2], double adV[2], double* pdGap);
