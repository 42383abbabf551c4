// Reading back the EdgeSurfaceGap check-error attribute (type 105).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge (second related element) and the face (first); with any value
/// output given, the edge curve's parameter t, the surface point (u, v) and
/// the gap. Every output is optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not two elements; 23, 24 the first not a face;
/// 25, 26 the second not an edge; 41 "ax_GetAttrDataLen"; 42 "Invalid data
/// length" (not two items); 51, 52 item 0, 1 unreadable.
int ck_GetErrorInfoEdgeSurfaceGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE** ppzFace, double* pdT,
                                  double* pdU, double* pdV, double* pdGap);
