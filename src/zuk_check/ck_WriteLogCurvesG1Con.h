// The check-log line of the CurvesG1Con category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 6301: vertex id, edge ids, angle. Status: 0; 1 "NULL file pointer"; 2 the getter; 12 "ax_getidx".
int ck_WriteLogCurvesG1Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
