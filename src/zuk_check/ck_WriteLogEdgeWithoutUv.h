// The check-log line of the EdgeWithoutUv category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 10501: the ids of the curve's edge and face. Status: 0; 1 "NULL file pointer"; 11 the getter; 13
/// "ax_GetUvcEdge"; 14 "ax_GetUvcFace"; 21, 22 "ax_getidx" of the edge, the face.
int ck_WriteLogEdgeWithoutUv(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
