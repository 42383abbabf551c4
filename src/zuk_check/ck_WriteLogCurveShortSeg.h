// The check-log lines of the CurveShortSeg category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: one line, the head 1901 (edge id, count) and a
/// piece 1902 per segment with its start and end parameter; 1: the head with
/// the edge's identification text, then the same pieces; 2: the edge's text,
/// the curve's point at the first segment's start, the count and the first
/// length (",,,,,,,," for a record without segment).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12
/// "ax_GetEdgeGeometryPtr"; 13 "ax_getidx"; 20 "ax_GetTol"; 21, 22 a knot
/// (the pieces before stay, without line end) or, in mode 2, the first knot
/// and "ax_gtptvc"; 29 "invalid flag".
int ck_WriteLogCurveShortSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
