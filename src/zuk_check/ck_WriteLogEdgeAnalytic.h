// The check-log line of the EdgeAnalytic category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 8501 with the edge id and the name of its curve type
/// ("Line", "Circle", "Ellipse", "Parabola", "Hyperbola"); another type is
/// written as "Unknown type (internal error)", reported, and still answers 0.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgeAnalytic"; 12
/// "ax_GetEdgeGeometryPtr" or "ax_GetNbcType"; 13 "ax_getidx".
int ck_WriteLogEdgeAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
