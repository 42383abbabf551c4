// The check-log line of the SurfacesDuplicate category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 5101 with both surface ids; a record of another number of surfaces writes nothing. Status: 0; 1 "NULL
/// file pointer"; 2 the getter; 12 "ax_getidx".
int ck_WriteLogSurfacesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
