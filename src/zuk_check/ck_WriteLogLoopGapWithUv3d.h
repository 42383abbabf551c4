// The check-log lines of the LoopGapWithUv3d category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 9301 with the ids of first vertex, first
/// edge, second vertex, second edge and face, and the gap; 1: those ids, then
/// the identification texts of first vertex, second vertex, first edge, second
/// edge and face, and the gap; 2: as the LoopGap line.
/// Status: 0; 1 "NULL pointer" (attribute); 2 "NULL file pointer"; 3 the
/// getter; 21, 22 "ax_getidx" of a vertex, an edge; 23 "ax_GetLoopFace" or
/// the face's "ax_getidx"; 29 "invalid flag".
int ck_WriteLogLoopGapWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
