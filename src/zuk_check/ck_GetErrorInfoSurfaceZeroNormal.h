// Reading back the SurfaceZeroNormal check-error attribute (type 211).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The trimmed surface (required), the number of points and, with padPoint
/// (which needs padAngle too), new arrays of (u, v) per point and of the
/// angles (the caller frees them with ax_free).
/// Status: 0; 1 "NULL pointer" (surface output, or angles without points); 2
/// "ax_GetAttrType"; 3 another type; 4 "ax_GetAttrAllElements"; 5 not one
/// element; 6, 7 not a trimmed surface; 11 "ax_GetAttrDataLen"; 12
/// "Inconsistent data length" (fewer than two items); 13 item 0 unreadable; 14
/// "Inconsistent data length" (items not count + 1); 21, 22 the arrays; 23 an
/// item.
int ck_GetErrorInfoSurfaceZeroNormal(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPoint, double** padPoint,
                                     double** padAngle);
