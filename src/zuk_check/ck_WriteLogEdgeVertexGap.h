// The check-log lines of the EdgeVertexGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Whatever the write-identification flag: line 901 with the vertex id, the
/// edge id and the gap.
/// Status: 0; 1 "NULL file pointer"; 11 the getter or the vertex's
/// "ax_getidx"; 12 the edge's "ax_getidx".
int ck_WriteLogEdgeVertexGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
