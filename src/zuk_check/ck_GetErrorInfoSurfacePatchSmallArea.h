// Reading back the SurfacePatchSmallArea check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface and, into the outputs given, the number of small patches and their U and V span indices and areas
/// (caller-owned arrays). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related surface); 31
/// "ax_GetAttrDataLen"; 32 "Invalid data length"; 33, 34, 35 "ax_calloc"; 41 an item unreadable.
int ck_GetErrorInfoSurfacePatchSmallArea(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiU,
                                         int** paiV, double** padArea);
