// The check-log lines of the VertexManyEdges category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The vertex and its number of non-degenerate edge uses now (7601), then the edge of each such use (7602; the
/// last line written keeps the line break). Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "ax_GetVertexAllVxe"; 21 "ax_GetVxeEdge"; 22 "ax_getidx" of an edge; 91 "ax_GetEdgeCurve"; 92
/// "ax_GetCurveDegenFlag".
int ck_WriteLogVertexManyEdges(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
