// The check-log lines of the SurfaceUvParallel category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: the head 1701 (surface id, count), then a line
/// per point with its (u, v) (1702 the first, 1703 the others); 1: the id, the
/// surface's identification text and the (u, v) of every point on one line; 2:
/// the first face's text, the surface point at the first (u, v) and its angle.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 20
/// "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 22 "ax_GetTSurGeometryPtr"; 29
/// "invalid flag".
int ck_WriteLogSurfaceUvParallel(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
