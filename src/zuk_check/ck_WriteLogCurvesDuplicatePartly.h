// The check-log line of the CurvesDuplicatePartly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 11001: both edge ids, then per edge the length and the parameter range. Status: 0; 1 "NULL file
/// pointer"; 2 the getter; 3, 4 "ax_getidx" of edge 1, edge 2.
int ck_WriteLogCurvesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
