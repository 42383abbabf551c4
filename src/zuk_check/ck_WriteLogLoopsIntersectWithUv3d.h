// The check-log lines of the LoopsIntersectWithUv3d category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Flags 0 and 1: the head (message 9501 with the face id and the two edge
/// ids, or the ids and identification texts on a line of their own), then
/// with points 9502 with their number, 9504 with the first point and the two
/// points in space and 9505 with each further point; without points 9503.
/// Flag 2: one line with the three texts and, with points, the first point in
/// space and the number of points, else "Found many intersections.". The
/// lines are looked up under 9501 to 9505, which EdgeSmallStep shares; a
/// file line whose conversions do not fit falls back to the built-in one.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 to 16 as
/// ck_WriteLogLoopsIntersect; 17 "invalid flag".
int ck_WriteLogLoopsIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
