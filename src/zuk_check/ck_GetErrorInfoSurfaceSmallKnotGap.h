// Reading back the SurfaceSmallKnotGap check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface and the U and V counts; the U indices and gaps when both U arrays are asked for, the V ones
/// likewise (caller-owned). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related surface); 31
/// "ax_GetAttrDataLen"; 32 "Inconsistent data length"; 33 the first item unreadable; 34 "Inconsistent crease
/// number" (counts below 0, or not U + V + 1 items); 41, 42, 43 and 51, 52, 53 the U and V arrays and items.
int ck_GetErrorInfoSurfaceSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU, double** padU,
                                       int* pnV, int** paiV, double** padV);
