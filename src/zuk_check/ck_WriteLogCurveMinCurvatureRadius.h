// The check-log line of the CurveMinCurvatureRadius category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 3701: edge id, radius, parameter.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogCurveMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
