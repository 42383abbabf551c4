// The check-log line of the CurvesG2Con category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 6401: vertex id, edge ids, G2 gap. Status: 0; 1 "NULL file pointer"; 2 the getter; 11 "ax_getidx" of
/// the vertex, 12 of an edge.
int ck_WriteLogCurvesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
