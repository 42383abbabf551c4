// The check-error attribute of the SurfaceReversedNormal category (type 210):
// places where the normal of a trimmed surface turns over.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceReversedNormal.
constexpr int kCkSurfaceReversedNormal = 210;

/// Records nRecord records of six reals each (adValue, in the order the
/// surface check gives them). Items: the record count, then three items of two
/// reals per record. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "normal vectors of the surface do not reverse" (nRecord <= 0)
/// or "NULL pointer" (no adValue), nothing made; 2 "ax_GetElementBody"; 3
/// "ax_CreateAttribute"; 4 "ax_AttachAttribute"; 24 "ax_addatr". A failed call
/// leaves no attribute.
int ck_SetErrorSurfaceReversedNormal(_AX_TSUR* pzTSur, int nRecord, const double* adValue, _AX_ATTRIBUTE** ppzAttr);
