// The check-log line of the VerticesConcentrated category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line: message 2701 with the number of vertices, then message 2702 with
/// each vertex id in attachment order, the last one ending the line.
/// Status: 0; 1 "NULL file pointer"; 2 "ck_GetErrorInfoVerticesConcentrated";
/// 12 "ax_getidx" (the line stays without its end).
int ck_WriteLogVerticesConcentrated(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
