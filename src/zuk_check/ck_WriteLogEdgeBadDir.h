// The check-log line of the EdgeBadDir category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line by the write-identification flag: 0 message 501 with the ids of
/// the loop's face, the edge and the next edge; 1 the three ids and their
/// identification texts; 2 the three texts and the point at the middle
/// parameter of the edge's curve.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgeBadDir"; 12
/// "ax_GetLoopFace"; 13 "ax_getidx" (face); 31 "ax_getidx" (edges); 19
/// "invalid flag"; 20 "ax_GetTol"; 21 "ax_GetEdgeGeometryPtr"; 22
/// "gm_GetCurveParamRange"; 23 "ax_gtptvc".
int ck_WriteLogEdgeBadDir(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
