// The check-error attribute of the CurveMinCurvatureRadius category (type 136):
// an edge's curve bends tighter than the limit.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of CurveMinCurvatureRadius.
constexpr int kCkCurveMinCurvatureRadius = 136;

/// Records the smallest radius of curvature and the curve parameter where it
/// occurs. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorCurveMinCurvatureRadius(_AX_EDGE* pzEdge, double dRadius, double dParam, _AX_ATTRIBUTE** ppzAttr);
