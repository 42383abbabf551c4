// The check-error attribute of the SurfaceSmallBnd category (type 167): boundaries
// of a surface that have (nearly) shrunk to a point.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceSmallBnd = 167;

/// Records the side flags per direction (1 the start boundary, 2 the end, 3 both) and the measured lengths of U0,
/// U1, V0 and V1 (0 where none was measured). Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 12 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceSmallBnd(_AX_TSUR* pzTSur, int iUFlags, int iVFlags, double dU0, double dU1, double dV0,
                               double dV1, _AX_ATTRIBUTE** ppzAttr);
