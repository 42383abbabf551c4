// The check-log lines of the LoopSelfIntersectWithUv3d category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 9401 with the face id, the two edge ids,
/// the count and the first intersection's parameters, or 9402 with the ids
/// for too many to list; 1: the same with the three identification texts; 2:
/// the face's and edges' texts with the first stored point and the count, or
/// "x,x,x" and "Found many intersections.". Another flag writes nothing.
/// Status: 0; 99 (no file, a failed getter or step), logged.
int ck_WriteLogLoopSelfIntersectWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
