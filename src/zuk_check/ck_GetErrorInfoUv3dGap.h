// Reading back the Uv3dGap check-error attribute (type 190).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge and the two faces (apzFace, two entries); the two UV3D curve
/// parameters (adParam), the two points (aadPoint) and the gap, each item read
/// only for its own output. Every output is optional.
/// Status: 0; 11 "Null pointer" (no attribute) or "ax_GetAttrType"; 13 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements"; 22 not three elements; 23,
/// 24 the first not an edge; 25, 26 the others not faces; 31
/// "ax_GetAttrDataLen"; 32 "Invalid data length" (not four items); 41 item 0;
/// 51 item 1; 52 items 2 and 3.
int ck_GetErrorInfoUv3dGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE* apzFace[2], double adParam[2],
                           double aadPoint[2][3], double* pdGap);
