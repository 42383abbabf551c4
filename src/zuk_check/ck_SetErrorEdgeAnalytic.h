// The check-error attribute of the EdgeAnalytic category (type 184): an edge whose curve is analytical.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeAnalytic.
constexpr int kCkEdgeAnalytic = 184;

/// Records the analytical edge as a EdgeAnalytic defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorEdgeAnalytic(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
