// The check-log lines of the EdgeSurfaceGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 601 with edge id, face id, gap, t, u, v;
/// 1: the ids, the edge's and the face's identification texts, gap, t, u, v;
/// 2: the two texts, the edge curve's point at t and the gap.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 21, 22 "ax_getidx" (edge,
/// face); 30 "ax_GetTol"; 31 "ax_GetEdgeGeometryPtr"; 32 "ax_gtptvc"; 39
/// "invalid flag". Nothing is written on failure.
int ck_WriteLogEdgeSurfaceGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
