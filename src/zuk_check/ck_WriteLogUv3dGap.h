// The check-log lines of the Uv3dGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: line 9101 with the edge id, the two face ids,
/// the gap and the two points; 1: the ids, the identification texts of edge
/// and faces, the gap and the two points; 2: the three texts, the midpoint of
/// the two points and the gap. The stored parameters are not written.
/// Status: 0; 1 "NULL file pointer" (no attribute or file); 11 the getter; 21,
/// 22 "ax_getidx" (edge, faces); 31, 32, 33 "ax_GetIdentification" failed
/// (edge, first face, second face); 39 "invalid flag". Nothing is written on
/// failure.
int ck_WriteLogUv3dGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
