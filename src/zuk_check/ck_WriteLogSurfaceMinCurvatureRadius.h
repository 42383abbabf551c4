// The check-log line of the SurfaceMinCurvatureRadius category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 4601: surface id, radius, u, v.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogSurfaceMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
