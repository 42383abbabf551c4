// Reading back the patch-structure check-error attributes of trimmed surfaces
// (types 121, 122, 123).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface (required) and, when asked, its patch counts now: in U and in
/// V (distinct knot values - 1, values closer than the second calculation
/// tolerance counting once) and their product.
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetTSurGeometryPtr"; 32, 33 "gm_GetNbfKnots" in
/// U, V.
int ck_GetErrorInfoSurfaceMaxNumPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int* pnV, int* pnTotal);

/// The surface (required), the number of bad patches and, when asked, new
/// arrays of their U and V knot indices, directions and ratios (the caller
/// frees them with ax_free).
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetAttrDataLen"; 32 "Illegal Data Length" (no item); 41 to 44 the
/// arrays; 51 an item unreadable.
int ck_GetErrorInfoSurfaceBadAspectPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int** paiUKnot,
                                         int** paiVKnot, int** paiDirection, double** padRatio);

/// The surface (required), the direction of its short side and the ratio.
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetAttrDataLen"; 32 "Illegal Data Length" (not one item); 33 the
/// item unreadable.
int ck_GetErrorInfoSurfaceBadAspect(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piDirection, double* pdRatio);
