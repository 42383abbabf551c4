// The check-log lines of the SurfaceSelfIntersect category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: the head 1401 (surface id, pair count), then
/// one line per pair (1402 for the first, 1403 after) with u1 v1 u2 v2; flag
/// 1: the head with the surface's identification text, then the same pair
/// lines; flag 2: one line with the first face's text, the point at the first
/// pair's (u1, v1) and the pair count.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 20
/// "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 22 "ax_GetTSurGeometryPtr"; 23
/// "ax_sfvect"; 29 "invalid flag".
int ck_WriteLogSurfaceSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
