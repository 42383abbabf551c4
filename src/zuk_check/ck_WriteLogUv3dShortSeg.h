// The check-log lines of the Uv3dShortSeg category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Modes 0 and 1: one line per curve with a finding (mode 0 the line 10201: edge id, face id, number of short
/// segments and first length; mode 1 with the identification texts, the surface's analytic types and every short
/// segment's knots and length); mode 2 one line for the record's first curve, located at its image point. Status:
/// 0; 1 "NULL pointer"; 11 the getter; 21 "ax_GetUvcEdge"; 22 "ax_getidx" of the edge; 23 "ax_GetUvcFace"; 24
/// "ax_getidx" of the face; 31 "ck_GetUvcEdgeIdentification"; 32 "ck_GetUvcFaceIdentification".
int ck_WriteLogUv3dShortSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
