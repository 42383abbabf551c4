// The check-error attribute of the SurfaceZeroNormal category (type 211): at
// some points the normal of a trimmed surface vanishes.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceZeroNormal.
constexpr int kCkSurfaceZeroNormal = 211;

/// Records nPoint points (adPoint: u, v per point) with the angle between the
/// surface's u and v derivatives there. Items: the count, then u, v and angle
/// per point. *ppzAttr, when given, is cleared first and receives the
/// attribute.
/// Status: 0; 1 "null pointer" (surface, points, angles); 2 "surface does not
/// have uv parallel point" (nPoint <= 0); 3 "ax_GetElementBody"; 4
/// "ax_CreateAttribute"; 5 "ax_AttachAttribute"; 14 "ax_addatr". A failed
/// call leaves no attribute.
int ck_SetErrorSurfaceZeroNormal(_AX_TSUR* pzTSur, int nPoint, const double* adPoint, const double* adAngle,
                                 _AX_ATTRIBUTE** ppzAttr);
