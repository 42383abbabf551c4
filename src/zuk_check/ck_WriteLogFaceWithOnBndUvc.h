// The check-log lines of the FaceWithOnBndUvc category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The face and count (9801), then the edge of each curve (9802; only the last keeps the line break). Status: 0;
/// 1 "NULL pointer"; 11 the getter; 12 "ax_getidx" of the face; 21 "ax_GetUvcEdge"; 22 "ax_getidx" of an edge.
int ck_WriteLogFaceWithOnBndUvc(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
