// The check-error attribute of the SurfaceUnusedPatch category (type 161): knot
// spans of a trimmed surface that no face uses.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceUnusedPatch.
constexpr int kCkSurfaceUnusedPatch = 161;

/// Records the unused u and v spans (ascending first-knot indices). Items: nu,
/// the u indices, nv, the v indices, each without field width. A negative
/// count is taken as 0. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "NULL pointer" (a count without its indices), nothing made; 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorSurfaceUnusedPatch(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV,
                                  _AX_ATTRIBUTE** ppzAttr);
