// The check-error attribute of the SurfaceNarrowPatch category (type 119):
// patch rows of a trimmed surface are too narrow in u or in v.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceNarrowPatch.
constexpr int kCkSurfaceNarrowPatch = 119;

/// Records the narrow rows in u and in v, each named by the index of its first
/// knot, with its width. Items: the two counts, then one item per u row, then
/// one per v row. A negative count is taken as 0. *ppzAttr (may be null)
/// receives the attribute.
/// Status: 0; 1 "No crease parameter" (no row) or "NULL pointer", nothing
/// made; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorSurfaceNarrowPatch(_AX_TSUR* pzTSur, int nU, const int* aiUKnot, const double* adUWidth, int nV,
                                  const int* aiVKnot, const double* adVWidth, _AX_ATTRIBUTE** ppzAttr);
