// The check-error attribute of the EdgeManyFaces category (type 103): an edge used by more than two faces.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeManyFaces.
constexpr int kCkEdgeManyFaces = 103;

/// Records the over-used edge as a EdgeManyFaces defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorEdgeManyFaces(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
