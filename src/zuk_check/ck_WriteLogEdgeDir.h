// The check-log line of the EdgeDir category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 7101 with the edge id. Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogEdgeDir(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
