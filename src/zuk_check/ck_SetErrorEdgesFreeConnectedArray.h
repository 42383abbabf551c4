// The check-error attribute of the EdgesFreeConnectedArray category (type 206): a
// connected chain of free edges.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkEdgesFreeConnectedArray = 206;

/// Records the edges in the order given, in their common body; *ppzAttr (may be null) is set to null first when
/// the input is usable. Status: 0; 1 "invalid edge num" (nEdge <= 0); 2 "NULL input"; 11
/// "ax_GetElementCommonBody"; 12 "No Common Body"; 21 "ax_CreateAttribute"; 22 "ax_AttachAttribute". A failure
/// leaves no attribute.
int ck_SetErrorEdgesFreeConnectedArray(int nEdge, _AX_EDGE* const* apEdge, _AX_ATTRIBUTE** ppzAttr);
