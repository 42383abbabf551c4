// Reading back the EdgeTerminalGap check-error attribute (type 107).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex and the two edges (one closed edge is given in both edge
/// outputs) and the gap. Every output is optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not two or three elements; 23, 24 the first not
/// a vertex; 25, 26 an edge position not an edge; 31 "ax_GetAttrDataLen"; 32
/// "Illegal attribute data" (not one item); 33 the item unreadable.
int ck_GetErrorInfoEdgeTerminalGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1,
                                   _AX_EDGE** ppzEdge2, double* pdGap);
