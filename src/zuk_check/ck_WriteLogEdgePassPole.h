// The check-log lines of the EdgePassPole category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Message 1801 with the edge id, the face id and the number of passes, then
/// per pass message 1802 with its parameter and the tag of its pole (1803 to
/// 1806: ",U=0", ",U=1", ",V=0", ",V=1"), each tag ending its line. A pole id
/// outside 1 to 4 ends the record after its parameter.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgePassPole"; 12
/// "ax_GetUvcEdge"; 13 "ax_getidx" (edge); 14 "ax_GetUvcLoop"; 15
/// "ax_GetLoopFace"; 16 "ax_getidx" (face); 21 "Invalid pole ID".
int ck_WriteLogEdgePassPole(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
