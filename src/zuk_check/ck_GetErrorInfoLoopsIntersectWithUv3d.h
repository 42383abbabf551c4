// Reading back the LoopsIntersectWithUv3d check-error attribute (type 220).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// As ck_GetErrorInfoLoopsIntersect; the number of parameter-space points is
/// the item count less the two space points when there are at least three
/// items, else none (-1). *padSpace (when given and there are points)
/// receives the two points in space: six reals (ax_calloc, freed by the
/// caller). Status: as ck_GetErrorInfoLoopsIntersect; 32 also for a space
/// point that does not scan as three reals.
int ck_GetErrorInfoLoopsIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint,
                                          double** padPoint, double** padSpace);
