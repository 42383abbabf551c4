// The check-error attribute of the LoopGap category (type 109): two edges that
// follow each other in a loop do not meet.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopGap.
constexpr int kCkLoopGap = 109;

/// Records the gap between the first edge (ending at the first vertex) and
/// the second (starting at the second vertex): related to the loop's face,
/// the first vertex and edge, then the second vertex and edge where they
/// differ; one item, the gap. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 9
/// "ax_GetLoopFace"; 10, 11, 13 "ax_AttachAttribute" (face, vertex, edge); 22
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorLoopGap(_AX_LOOP* pzLoop, _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2], double dGap,
                       _AX_ATTRIBUTE** ppzAttr);

/// The same from the two vertex uses, the form the check calls. Status: 0; 1
/// "ax_GetElementCommonBody"; 2 "no common body"; 11 "ax_GetVxeEdge"; 12
/// "ax_GetVxeVertex"; 21 ck_SetErrorLoopGap failed.
int st_SetErrorLoopGap2(_AX_LOOP* pzLoop, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                        _AX_ATTRIBUTE** ppzAttr);
