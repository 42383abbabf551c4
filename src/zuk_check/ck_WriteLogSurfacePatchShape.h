// The check-log lines of the patch-structure categories of trimmed surfaces.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Line 2201: the surface id and its patch counts now (total = U * V).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogSurfaceMaxNumPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);

/// The head 2301 (surface id, count), then per patch (from the second on a
/// new line opened by 2309) the knot intervals of the patch (2302), its short
/// direction (2303 U, 2304 V) and its aspect 1/r (2307 U, 2308 V) or, for a
/// ratio below the second calculation tolerance, the almost-zero text (2305,
/// 2306).
/// Status: 0; 1 "NULL file pointer"; 2 "ax_GetTol"; 11 the getter; 12
/// "ax_getidx"; 22 "ax_GetTSurGeometryPtr"; 22 to 25 a knot (the lines before
/// stay, the last without its end).
int ck_WriteLogSurfaceBadAspectPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);

/// The surface id with its short direction (2401 U, 2402 V), then the aspect
/// 1/r (2405, 2406) or the almost-zero text (2403, 2404).
/// Status: 0; 1 "NULL file pointer"; 2 "ax_GetTol"; 11 the getter; 12
/// "ax_getidx".
int ck_WriteLogSurfaceBadAspect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
