// The check-error attribute of the CurvesG2Con category (type 163): two edges
// meet at a vertex without curvature continuity.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkCurvesG2Con = 163;

/// Records the vertex and the edges of the two vertex-edge uses (the edge once when both uses belong to it) with
/// the G2 gap. Status: 0; 10 "invalid input" (the same use twice); 11, 13 "ax_GetVxeVertex"; 12, 14 "invalid
/// input" (a use not at the vertex); 15, 16 "ax_GetVxeEdge"; 21 "ax_GetElementBody"; 22 "ax_CreateAttribute"; 23,
/// 24, 25 "ax_AttachAttribute" (vertex, edge 1, edge 2); 6 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorCurvesG2Con(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                           _AX_ATTRIBUTE** ppzAttr);
