// The check-error attribute of the SurfaceSelfIntersect category (type 113):
// pairs of parameter points of a trimmed surface that meet in space.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceSelfIntersect.
constexpr int kCkSurfaceSelfIntersect = 113;

/// Records nPair point pairs; adParam holds u1 v1 u2 v2 per pair. Items: the
/// pair count, then (u1, v1) and (u2, v2) of each pair. *ppzAttr (may be null)
/// receives the attribute.
/// Status: 0; 1 "No crease parameter" (nPair <= 0) or "NULL pointer" (no
/// adParam), nothing made; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorSurfaceSelfIntersect(_AX_TSUR* pzTSur, int nPair, const double* adParam, _AX_ATTRIBUTE** ppzAttr);
