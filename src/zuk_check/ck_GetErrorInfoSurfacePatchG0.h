// Reading back the SurfacePatchG0 check-error attribute (type 137).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface and number of gaps (pnCount optional).
/// The gap entries are read only when aiDirection or aiIndexPair is asked for;
/// each asked-for array (ax_calloc, freed by the caller) holds per gap its
/// direction, its two control-point curve indices (2 per gap) and its size;
/// the sizes come only together with one of the other two.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 2 "ax_GetTol"; 11, 12, 21 to 24 as
/// every check-error getter; 31 "ax_GetAttrDataLen"; 32, 33, 34 "ax_calloc";
/// 35 "ax_GetAttrData"; 36 "ax_sscanf" (an item without its four numbers).
/// No array is handed out on failure.
int ck_GetErrorInfoSurfacePatchG0(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiDirection,
                                  int** paiIndexPair, double** padGap);
