// The check-error attribute of the EdgeBadDir category (type 104): an edge
// use whose direction does not fit its loop.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeBadDir.
constexpr int kCkEdgeBadDir = 104;

/// Records the parameter curve as an EdgeBadDir defect; *ppzAttr (may be
/// null) receives the attribute. Status: 0; 2 "ax_GetElementBody"; 3
/// "ax_CreateAttribute"; 4 "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorEdgeBadDir(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr);
