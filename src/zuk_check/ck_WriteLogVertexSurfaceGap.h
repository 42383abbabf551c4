// The check-log lines of the VertexSurfaceGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: one line of two pieces, 1101 (vertex id, face
/// id, id of the face's trimmed surface, gap) and 1102 (u, v); 1: the three
/// ids, their identification texts and the gap; 2: the face's text, the
/// vertex's point and the gap.
/// Status: 0; 1 "NULL file pointer"; 2 the getter; 11, 12 "ax_getidx" (vertex,
/// face); 13 "ax_GetFaceTSur"; 14 its "ax_getidx"; 29 "invalid flag". Nothing
/// is written on failure.
int ck_WriteLogVertexSurfaceGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
