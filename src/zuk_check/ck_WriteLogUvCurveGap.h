// The check-log lines of the UvCurveGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 701 with the edge id, the two face ids,
/// gap, t and the (u, v) of each curve; 1: the ids, the three identification
/// texts, then the same values; 2: the three texts, the edge curve's point at
/// t and the gap.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 21, 22 "ax_getidx" (edge,
/// faces); 30 "ax_GetTol"; 31 "ax_GetEdgeGeometryPtr"; 32 "ax_gtptvc"; 39
/// "invalid flag". Nothing is written on failure.
int ck_WriteLogUvCurveGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
