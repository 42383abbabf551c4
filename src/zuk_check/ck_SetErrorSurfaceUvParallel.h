// The check-error attribute of the SurfaceUvParallel category (type 116): at
// some points the u and v directions of a trimmed surface become parallel.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceUvParallel.
constexpr int kCkSurfaceUvParallel = 116;

/// Records nPoint points (adPoint: u, v per point) with the angle measured
/// there. Items: the count, then u, v and angle per point. *ppzAttr (may be
/// null) receives the attribute.
/// Status: 0; 1 "No crease parameter" (nPoint <= 0) or "NULL pointer", nothing
/// made; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorSurfaceUvParallel(_AX_TSUR* pzTSur, int nPoint, const double* adPoint, const double* adAngle,
                                 _AX_ATTRIBUTE** ppzAttr);
