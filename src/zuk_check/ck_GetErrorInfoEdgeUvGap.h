// Reading back the EdgeUvGap check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, the face, the parameter, the image point (three reals) and the gap into the outputs given (values
/// read only when one is asked for). Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 "Illegal related element!" (not two); 23, 25 "ax_GetElementType"; 24, 26 "Illegal
/// related element!" (not a face, not an edge); 41 "ax_GetAttrDataLen"; 42 "Invalid data length"; 51, 52 item 1,
/// item 2 unreadable.
int ck_GetErrorInfoEdgeUvGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE** ppzFace, double* pdParam,
                             double* adPoint, double* pdGap);
