// The check-error attribute of the EdgeTerminalGap category (type 107): the
// ends of two edges that meet at a vertex lie apart.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeTerminalGap.
constexpr int kCkEdgeTerminalGap = 107;

/// Records the gap between the edge ends of two vertex uses of the vertex:
/// related to the vertex, the first use's edge and the second use's edge when
/// that is another edge; one item, the gap. *ppzAttr (may be null) receives
/// the attribute.
/// Status: 0; 10 "invalid input" (one use twice); 11, 13 "ax_GetVxeVertex"
/// (first, second use); 12, 14 "invalid input" (a use of another vertex); 15,
/// 16 "ax_GetVxeEdge"; 21 "ax_GetElementBody"; 22 "ax_CreateAttribute"; 23,
/// 24, 25 "ax_AttachAttribute" (vertex, first, second edge); 32 "ax_addatr".
/// A failed call leaves no attribute.
int ck_SetErrorEdgeTerminalGap(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                               _AX_ATTRIBUTE** ppzAttr);
