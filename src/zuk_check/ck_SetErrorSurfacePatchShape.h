// The check-error attributes of the patch structure of a trimmed surface:
// SurfaceMaxNumPatch (type 121, too many patches, counted when read),
// SurfaceBadAspectPatch (type 122, badly proportioned patches) and
// SurfaceBadAspect (type 123, a badly proportioned surface).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types.
constexpr int kCkSurfaceMaxNumPatch = 121;
constexpr int kCkSurfaceBadAspectPatch = 122;
constexpr int kCkSurfaceBadAspect = 123;

/// Records the surface. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (no attribute left).
int ck_SetErrorSurfaceMaxNumPatch(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr);

/// Records nPatch patches: per patch its U and V knot index, the direction of
/// its short side (0 U, else V) and the measured ratio, one item each.
/// Status: 0; 1 "NULL pointer" (arrays of a positive count), nothing made; 1,
/// 2, 3 as above; 6 "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorSurfaceBadAspectPatch(_AX_TSUR* pzTSur, int nPatch, const int* aiUKnot, const int* aiVKnot,
                                     const int* aiDirection, const double* adRatio, _AX_ATTRIBUTE** ppzAttr);

/// Records the direction of the surface's short side and the ratio, one item.
/// Status: 0; 1, 2, 3 as above; 6 "ax_addatr". A failed call leaves no
/// attribute.
int ck_SetErrorSurfaceBadAspect(_AX_TSUR* pzTSur, int iDirection, double dRatio, _AX_ATTRIBUTE** ppzAttr);
