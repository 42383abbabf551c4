// The check-log line of the EdgeUvGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 9901: edge id, face id, gap, parameter, point. Status: 0; 1 "NULL file pointer"; 11 the getter; 21,
/// 22 "ax_getidx" of the edge, the face.
int ck_WriteLogEdgeUvGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
