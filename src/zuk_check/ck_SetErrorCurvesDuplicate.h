// The check-error attribute of the CurvesDuplicate category (type 149): two edges
// whose curves coincide.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkCurvesDuplicate = 149;

/// Records the pair in the body common to both edges, edge 1 related first. Status: 0; 1
/// "ax_GetElementCommonBody"; 2 "No Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute". A failure
/// leaves no attribute.
int ck_SetErrorCurvesDuplicate(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, _AX_ATTRIBUTE** ppzAttr);
