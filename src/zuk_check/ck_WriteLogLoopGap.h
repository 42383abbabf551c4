// The check-log lines of the LoopGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 1001 with the ids of face, first vertex,
/// first edge, second vertex, second edge and the gap; 1: those ids, their
/// identification texts in the same order and the gap; 2: the texts of the
/// face and the two edges, the first vertex's point and the gap.
/// Status: 0; 1 "NULL file pointer"; 2 the getter; 18 "ax_GetLoopFace"; 19
/// the face's "ax_getidx"; 21 another element's "ax_getidx"; 29 "invalid flag".
int ck_WriteLogLoopGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
