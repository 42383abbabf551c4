// The check-log line of the SurfacesDuplicatePartly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 11301: both surface ids and both areas. Status: 0; 1 "null pointer"; 2 the getter; 11 "ax_getidx".
int ck_WriteLogSurfacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
