// The check-log lines of the EdgesFreeConnectedArray category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line with the formats of category 180: the count (8101) and each edge id (8102), then the line end.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 21 "ax_getidx".
int ck_WriteLogEdgesFreeConnectedArray(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
