// The check-log lines of the LoopSelfIntersect category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: the head 1201 (face id, the two edge ids, the
/// count, -1 for too many to list) and a piece 1202 per intersection, then a
/// line end; 1: the head with the three identification texts (ending in "many
/// intersections" for -1), then the same pieces; 2: the three texts, the first
/// edge's point at the first intersection and the count, or "x,x,x" and "Found
/// many intersections". A getter failure after the curves were read is
/// reported and the line written with what was read.
/// Status: 0; 1 "NULL file pointer"; 11 the getter failed before the values a
/// line needs; 12 "ax_GetUvcLoop"; 13 "ax_GetLoopFace"; 14 the face's
/// "ax_getidx"; 15 "ax_GetUvcEdge"; 16 an edge's "ax_getidx"; 20 "ax_GetTol";
/// 21 "ax_GetEdgeGeometryPtr"; 22 "ax_gtptvc"; 29 "invalid flag".
int ck_WriteLogLoopSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
