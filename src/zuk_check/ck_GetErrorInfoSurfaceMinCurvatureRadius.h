// Reading back the SurfaceMinCurvatureRadius check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface, and the radius, u and v into the outputs given (none given:
/// the item is not read). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24
/// (one related surface); 31 "ax_GetAttrDataLen"; 32 "Invalid data length";
/// 33 the item unreadable.
int ck_GetErrorInfoSurfaceMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, double* pdRadius, double* pdU,
                                             double* pdV);
