// The check-error attribute of the EdgeClosed category (type 154): an edge whose start and end vertex are one.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeClosed.
constexpr int kCkEdgeClosed = 154;

/// Records the closed edge as a EdgeClosed defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorEdgeClosed(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
