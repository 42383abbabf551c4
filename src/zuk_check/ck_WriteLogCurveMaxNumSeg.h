// The check-log line of the CurveMaxNumSeg category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Whatever the write-identification flag: line 2101 with the edge id and the
/// number of segments its curve has now.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogCurveMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
