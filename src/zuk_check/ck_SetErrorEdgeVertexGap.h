// The check-error attribute of the EdgeVertexGap category (type 108): the end
// of an edge lies away from its vertex.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeVertexGap.
constexpr int kCkEdgeVertexGap = 108;

/// Records the gap: related to the vertex, then the edge; one item, the gap.
/// *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 3 "ax_CreateAttribute"; 4
/// "ax_AttachAttribute" (vertex); 5 "ax_AttachAttribute" (edge); 6
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorEdgeVertexGap(_AX_VERTEX* pzVertex, _AX_EDGE* pzEdge, double dGap, _AX_ATTRIBUTE** ppzAttr);

/// The same for the vertex and edge of one vertex use, the form the check
/// calls. Status: 0; 2 "ax_GetVxeEdge"; 3 "ax_GetVxeVertex"; 11
/// ck_SetErrorEdgeVertexGap failed.
int st_SetErrorEdgeVertexGap2(_AX_VTXEDG* pzVxe, double dGap, _AX_ATTRIBUTE** ppzAttr);
