// Reading back the SurfaceUvParallel check-error attribute (type 116), and the
// points-with-angle record it shares with SurfaceZeroNormal.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The trimmed surface (required), the number of points and, when points or
/// angles are asked, new arrays of (u, v) per point and of the angles (the
/// caller frees them with ax_free).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 item 0 unreadable; 34
/// "Inconsistent data length" (fewer than two items) or "Inconsistent singular
/// point number" (items not count + 1); 41, 42 the arrays; 43 an item.
int ck_GetErrorInfoSurfaceUvParallel(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPoint, double** padPoint,
                                     double** padAngle);

/// The arrays of nPoint (u, v, angle) items from item 1 on; the codes of the
/// point array, the angle array and an item. Reported under acName.
int ck_ReadSurfacePointItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nPoint,
                             const int (&aiCode)[3], double** padPoint, double** padAngle);
