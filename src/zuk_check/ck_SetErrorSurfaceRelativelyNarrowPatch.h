// The check-error attribute of the SurfaceRelativelyNarrowPatch category (type
// 160): knot spans of a trimmed surface that are narrow beside their neighbours.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceRelativelyNarrowPatch.
constexpr int kCkSurfaceRelativelyNarrowPatch = 160;

/// Records the narrow u spans and v spans, each named by its first knot's
/// index. Items: nu and nv, then the u indices, then the v indices. A negative
/// count is taken as 0. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "No crease parameter" (no span) or "NULL pointer" (a count
/// without its indices), nothing made; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13 "ax_addatr". A failed call
/// leaves no attribute.
int ck_SetErrorSurfaceRelativelyNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV,
                                            _AX_ATTRIBUTE** ppzAttr);
