// The check-log lines of the SurfaceManyFaces category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The surface and its number of faces now (7401), then one line per face (7402; the last keeps the line break).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 21 "ax_GetTSurAllFace"; 22 "ax_getidx" of a
/// face.
int ck_WriteLogSurfaceManyFaces(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
