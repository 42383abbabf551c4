// The check-error attribute of the SurfaceSmallArea category (type 165): a trimmed surface of too small an area.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceSmallArea = 165;

/// Records the measured area. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute";
/// 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceSmallArea(_AX_TSUR* pzTSur, double dArea, _AX_ATTRIBUTE** ppzAttr);
