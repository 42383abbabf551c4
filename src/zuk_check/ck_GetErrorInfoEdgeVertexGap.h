// Reading back the EdgeVertexGap check-error attribute (type 108), and the one
// gap item that the vertex and loop gap categories share.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex, the edge and the gap; every output optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not two elements; 23, 24 the first not a
/// vertex; 25, 26 the second not an edge; 31 "ax_GetAttrDataLen"; 32 "Illegal
/// attribute data" (not one item); 33 the item unreadable.
int ck_GetErrorInfoEdgeVertexGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge, double* pdGap);

/// The gap of a record whose only item is the gap. Status: 0; 31
/// "ax_GetAttrDataLen"; 32 "Illegal attribute data"; 33 the item unreadable.
/// Reported under acName.
int ck_ReadVertexGapItem(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, double* pdGap);
