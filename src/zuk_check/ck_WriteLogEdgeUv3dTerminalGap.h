// The check-log line of the EdgeUv3dTerminalGap category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 10601 with the vertex and edge ids and the gap; 1 the ids, the three identification texts and
/// the gap; 2 the texts of edge 1, edge 2 and the vertex, the vertex position and the gap. Status: 0; 1 "null
/// file pointer"; 2 the getter; 3 "st_GetIndex"; 5, 6, 11 "ax_GetIdentification" of edge 1, edge 2, the vertex (a
/// positive status); 7 "ax_GetVertexGeometry".
int ck_WriteLogEdgeUv3dTerminalGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
