// The check-error attribute of the LoopGapWithUv3d category (type 192): two
// edges that follow each other in a loop do not meet, found with the UV3D
// curves of their parameter curves.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopGapWithUv3d.
constexpr int kCkLoopGapWithUv3d = 192;

/// As ck_SetErrorLoopGap with type 192; a null loop gives 1 "Null pointer"
/// before anything else.
int ck_SetErrorLoopGapWithUv3d(_AX_LOOP* pzLoop, _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2],
                               double dGap, _AX_ATTRIBUTE** ppzAttr);

/// The same from the two vertex uses. Status: 0; 1 "Null pointer" (loop or a
/// use); 2 "ax_GetElementCommonBody"; 3 "no common body"; 11 "ax_GetVxeEdge";
/// 12 "ax_GetVxeVertex"; 21 ck_SetErrorLoopGapWithUv3d failed.
int ck_SetErrorLoopGapWithUv3d2(_AX_LOOP* pzLoop, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                                _AX_ATTRIBUTE** ppzAttr);
