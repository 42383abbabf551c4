// The check-error attribute of the ThinPart category (type 200): a body thin in a
// free direction, owned by the body and related to no element.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkThinPart = 200;

/// Records the thickness, the direction it was measured in and a position (three reals each). Status: 0; 1
/// "ax_CreateAttribute", or "NULL pointer" for a missing direction or position (nothing made); 3 "ax_addatr". A
/// failure leaves no attribute.
int ck_SetErrorThinPart(_AX_BODY* pzBody, double dThickness, const double* adDirection, const double* adPosition,
                        _AX_ATTRIBUTE** ppzAttr);
