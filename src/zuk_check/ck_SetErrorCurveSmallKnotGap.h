// The check-error attribute of the CurveSmallKnotGap category (type 164): knots of
// an edge's curve that lie too close together.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkCurveSmallKnotGap = 164;

/// Records the index k of the upper knot of each small gap (the gap lies between knots k - 1 and k). Status: 0;
/// 10 "Invalid argument" (a negative count, or no indices for a positive one; nothing made); 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no
/// attribute.
int ck_SetErrorCurveSmallKnotGap(_AX_EDGE* pzEdge, int nCount, const int* aiIndex, _AX_ATTRIBUTE** ppzAttr);
