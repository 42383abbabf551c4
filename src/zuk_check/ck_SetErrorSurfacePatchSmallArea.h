// The check-error attribute of the SurfacePatchSmallArea category (type 166):
// knot-span patches of a surface of too small an area.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfacePatchSmallArea = 166;

/// Records nCount patches: U and V span index and area each. Status: 0; 1 "No small patch parameter" (nCount <= 0
/// or a null array; nothing made) or "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13
/// "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfacePatchSmallArea(_AX_TSUR* pzTSur, int nCount, const int* aiU, const int* aiV, const double* adArea,
                                     _AX_ATTRIBUTE** ppzAttr);
