// The check-error attribute of the UvCurveGap category (type 106): the two
// parameter curves of one edge, on two faces, lie too far apart.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of UvCurveGap.
constexpr int kCkUvCurveGap = 106;

/// Records the gap between the two parameter curves of one edge: related to
/// the edge, the first curve's face, the second curve's face; items t (the
/// edge curve's parameter at the largest gap), the (u, v) point of each curve
/// in its face's parameter space, and the gap. *ppzAttr (may be null)
/// receives the attribute.
/// Status: 0; 1 "NULL pointer" (no curve array, curve or point array) or
/// "ax_GetElementCommonBody"; 2 "ax_CreateAttribute"; 11 "ax_GetUvcEdge"; 12
/// "ax_GetUvcFace"; 13 "Invalid input element" (the curves are on two edges);
/// 21, 22 "ax_AttachAttribute" (edge, faces); 34 "ax_addatr". A failed call
/// leaves no attribute.
int ck_SetErrorUvCurveGap(_AX_UVCRV* const apzUvc[2], double dT, const double aadUv[2][2], double dGap,
                          _AX_ATTRIBUTE** ppzAttr);
