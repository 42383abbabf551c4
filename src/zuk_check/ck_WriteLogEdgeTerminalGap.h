// The check-log lines of the EdgeTerminalGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 801 with the vertex id, the two edge ids
/// and the gap; 1: the ids, their identification texts and the gap; 2: the two
/// edges' texts, the vertex's point and the gap.
/// Status: 0; 1 "NULL file pointer"; 11 the getter or the vertex's
/// "ax_getidx"; 12 an edge's "ax_getidx"; 29 "invalid flag".
int ck_WriteLogEdgeTerminalGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
