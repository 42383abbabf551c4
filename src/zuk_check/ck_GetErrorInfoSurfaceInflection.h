// Reading back the SurfaceInflection check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface and the five stored integers, each output but ppzTSur may be
/// null; the first three are preset to 0, -1, -1 when given.
/// Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related surface);
/// 31 "ax_GetAttrDataLen"; 32 "Invalid data length"; 33 the item unreadable.
int ck_GetErrorInfoSurfaceInflection(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int* piU, int* piV,
                                     int* piSecond, int* pnPoint);
