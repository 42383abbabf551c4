// The check-log lines of the EdgesCoincidentPoint category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Message 2801 with the two edge ids; then for curves that coincide entirely
/// 2802, else 2803 with the number of points, 2804 with the first point's two
/// parameters and 2805 with each further point's, one line per point.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgesCoincidentPoint";
/// 12 "ax_getidx".
int ck_WriteLogEdgesCoincidentPoint(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
