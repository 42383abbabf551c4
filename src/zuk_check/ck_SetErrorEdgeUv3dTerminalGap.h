// The check-error attribute of the EdgeUv3dTerminalGap category (type 205): a gap
// at a vertex between the ends of two edges' parameter-curve images.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkEdgeUv3dTerminalGap = 205;

/// Records the vertex, edge 1 and edge 2 (left out when it is edge 1) with the gap. Status: 0; 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3, 4, 5 "ax_AttachAttribute" (vertex, edge 1, edge 2); 7
/// "ax_addatr". A failure leaves no attribute.
int ck_SetErrorEdgeUv3dTerminalGap(_AX_VERTEX* pzVertex, _AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, double dGap,
                                   _AX_ATTRIBUTE** ppzAttr);
