// Reading back the SurfaceCrease check-error attribute (type 115).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The trimmed surface (required), the u and v crease counts and, when any
/// array output is given, new arrays of the creases' parameters and angles
/// (the caller frees them with ax_free; none for a count of 0).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 item 0 unreadable; 34
/// "Inconsistent data length" (fewer than two items) or "Inconsistent crease
/// number" (negative counts, or items not u + v + 1); 41, 42 the u arrays; 43
/// a u item; 46, 47 the v arrays; 48 a v item.
int ck_GetErrorInfoSurfaceCrease(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, double** padUParam,
                                 double** padUAngle, int* pnV, double** padVParam, double** padVAngle);
