// The check-error attribute of the CurvesG1Con category (type 162): two edges
// meet at a vertex at an angle.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkCurvesG1Con = 162;

/// Records the vertex and the edges of the two vertex-edge uses (the edge once when both uses belong to it) with
/// the angle in degrees. Status: 0; 10 "invalid input" (the same use twice); 11, 13 "ax_GetVxeVertex"; 12, 14
/// "invalid input" (a use not at the vertex); 15, 16 "ax_GetVxeEdge"; 21 "ax_GetElementBody"; 22
/// "ax_CreateAttribute"; 23, 24, 25 "ax_AttachAttribute" (vertex, edge 1, edge 2); 6 "ax_addatr". A failure
/// leaves no attribute.
int ck_SetErrorCurvesG1Con(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dAngle,
                           _AX_ATTRIBUTE** ppzAttr);
