// The check-error attribute of the SurfaceSmallKnotGap category (type 169): knots
// of a surface that lie too close together, in U and in V.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceSmallKnotGap = 169;

/// Records the U gaps, then the V gaps, each as its upper knot index and its gap. Status: 0; 10 "Invalid
/// argument" (a negative count, or arrays missing for a positive one; nothing made); 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 14 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceSmallKnotGap(_AX_TSUR* pzTSur, int nU, const int* aiU, const double* adU, int nV, const int* aiV,
                                   const double* adV, _AX_ATTRIBUTE** ppzAttr);
