// Reading back the CurveCusp check-error attribute (type 114).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge (required), the number of cusps and, when asked, new arrays of
/// their parameters and angles (the caller frees them with ax_free; none for
/// no cusp).
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetAttrDataLen"; 32 "ax_calloc"; 33 an item unreadable.
int ck_GetErrorInfoCurveCusp(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCusp, double** padParam,
                             double** padAngle);
