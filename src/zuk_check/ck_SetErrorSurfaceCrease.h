// The check-error attribute of the SurfaceCrease category (type 115): a
// trimmed surface has creases along parameter lines in u or v.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceCrease.
constexpr int kCkSurfaceCrease = 115;

/// Records the creases in u and in v, each with its parameter value and its
/// angle in degrees. Items: the two counts, then one item per u crease, then
/// one per v crease. A negative count is taken as 0. *ppzAttr (may be null)
/// receives the attribute.
/// Status: 0; 1 "No crease parameter" (no crease) or "NULL pointer" (arrays of
/// a positive count), nothing made; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13 "ax_addatr". A failed call
/// leaves no attribute.
int ck_SetErrorSurfaceCrease(_AX_TSUR* pzTSur, int nU, const double* adUParam, const double* adUAngle, int nV,
                             const double* adVParam, const double* adVAngle, _AX_ATTRIBUTE** ppzAttr);
