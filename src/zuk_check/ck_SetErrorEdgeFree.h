// The check-error attribute of the EdgeFree category (type 102): an edge used by one face only.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeFree.
constexpr int kCkEdgeFree = 102;

/// Records the free edge as a EdgeFree defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorEdgeFree(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
