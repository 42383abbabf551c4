// Reading back the SurfaceRelativelyNarrowPatch check-error attribute (type 160).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface; the span counts into *pnU and *pnV and,
/// when asked, new arrays of the u and v span indices (the caller frees them
/// with ax_free); every output but ppzTSur optional.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 "ax_GetAttrData" or
/// "ax_sscanf" of the counts; 34 "Inconsistent data length" (at most one item)
/// or "Inconsistent crease number" (negative counts, or items not nu + nv +
/// 1); 41, 43 "ax_calloc" of the u, v array; 42, 44 "ax_GetAttrData" or
/// "ax_sscanf" of a u, v index.
int ck_GetErrorInfoSurfaceRelativelyNarrowPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU,
                                                int* pnV, int** paiV);
