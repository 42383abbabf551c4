// The check-error attribute of the EdgeSmallStep category (type 194): an edge with a small free step, with its length.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeSmallStep.
constexpr int kCkEdgeSmallStep = 194;

/// Records the edge with its length ("%25.16E"); *ppzAttr (may be null)
/// receives the attribute. Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 5 "ax_addatr" (nothing left
/// in the body on failure).
int ck_SetErrorEdgeSmallStep(_AX_EDGE* pzEdge, double dLength, _AX_ATTRIBUTE** ppzAttr);
