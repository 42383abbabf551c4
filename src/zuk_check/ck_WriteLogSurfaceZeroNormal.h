// The check-log lines of the SurfaceZeroNormal category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Whatever the write-identification flag: the head 11201 (surface id, count),
/// then a line per point with u, v and the angle (11202 the first, 11203 the
/// others).
/// Status: 0; 1 "null pointer" (no file); 2 the getter; 11 "ax_getidx".
int ck_WriteLogSurfaceZeroNormal(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
