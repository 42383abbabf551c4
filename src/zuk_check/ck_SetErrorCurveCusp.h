// The check-error attribute of the CurveCusp category (type 114): an edge's 3D
// curve turns sharply at some parameters.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of CurveCusp.
constexpr int kCkCurveCusp = 114;

/// Records nCusp cusps of the edge's curve: one item per cusp with its
/// parameter and its angle in degrees. *ppzAttr (may be null) receives the
/// attribute.
/// Status: 0; 1 "NULL pointer" (arrays of a positive count), nothing made; 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorCurveCusp(_AX_EDGE* pzEdge, int nCusp, const double* adParam, const double* adAngle,
                         _AX_ATTRIBUTE** ppzAttr);
