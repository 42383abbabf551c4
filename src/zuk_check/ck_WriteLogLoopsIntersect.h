// The check-log lines of the LoopsIntersect category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The head (flag 0 message 1301 with the face id and the two edge ids;
/// flags 1 and 2 the three ids and their identification texts on a line of
/// their own), then with points message 1302 with their number, 1304 with
/// the first and 1305 with each further one, one line per point; without
/// points 1303 ",,Same geometry".
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoLoopsIntersect"; 12
/// "ax_GetUvcLoop"; 13 "ax_GetLoopFace"; 14 "ax_getidx" (face); 15
/// "ax_GetUvcEdge"; 16 "ax_getidx" (edge); 17 "invalid flag".
int ck_WriteLogLoopsIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
