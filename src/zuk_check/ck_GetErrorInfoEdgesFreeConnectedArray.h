// Reading back the EdgesFreeConnectedArray check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The number of edges and, when papEdge is given, the edges in their order (caller-owned). Status: 0; 1 "NULL
/// pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22, 24 "Illegal
/// related element!" (none; not an edge); 23 "ax_GetElementType".
int ck_GetErrorInfoEdgesFreeConnectedArray(_AX_ATTRIBUTE* pzAttr, int* pnEdge, void*** papEdge);
