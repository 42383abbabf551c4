// Reading back the SurfaceTwist check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface, and when any other output is given the number of twisted
/// patches with their U and V knot indices and angles (caller-owned arrays).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21, 22, 23, 24 (one
/// related surface); 31 "ax_GetAttrDataLen"; 32 "Invalid data length"; 33, 34,
/// 35 "ax_calloc"; 41 an item unreadable.
int ck_GetErrorInfoSurfaceTwist(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiU, int** paiV,
                                double** padAngle);
