// The check-error attribute of the SurfaceMinCurvatureRadius category (type
// 145): a surface bends tighter than the limit.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceMinCurvatureRadius = 145;

/// Records the smallest radius of curvature and the (u, v) where it occurs.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceMinCurvatureRadius(_AX_TSUR* pzTSur, double dRadius, double dU, double dV,
                                         _AX_ATTRIBUTE** ppzAttr);
