// The check-error attribute of the SurfaceTwist category (type 143): folded,
// twisted patches of a surface.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceTwist = 143;

/// Records nCount twisted patches (U knot index, V knot index, angle each).
/// Status: 0; 1 "No twist parameter" (nCount <= 0 or a null array; nothing
/// made) or "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceTwist(_AX_TSUR* pzTSur, int nCount, const int* aiU, const int* aiV, const double* adAngle,
                            _AX_ATTRIBUTE** ppzAttr);
