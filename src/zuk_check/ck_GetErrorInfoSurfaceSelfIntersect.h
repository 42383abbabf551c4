// Reading back the SurfaceSelfIntersect check-error attribute (type 113).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface; the pair count into *pnPair and, with
/// padParam, a new array of u1 v1 u2 v2 per pair (the caller frees it with
/// ax_free); both optional.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 "ax_GetAttrData" or
/// "ax_sscanf" of the count; 34 "Inconsistent data length" (at most one item)
/// or "Inconsistent singular point number" (items not 2n + 1); 41 "ax_calloc";
/// 42 "ax_GetAttrData" or "ax_sscanf" of a pair item.
int ck_GetErrorInfoSurfaceSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPair, double** padParam);
