// The check-log line of the FacePartlySmall category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line: message 11901 with the face id, the two edge ids and the number
/// of points (-1 without any), then message 11902 with u and v of each point.
/// A getter failure is reported and the line is written from what it gave.
/// Status: 0; 1 "NULL file pointer"; 11 "ax_GetUvcFace"; 12 "ax_getidx"
/// (face); 13 "ax_GetUvcEdge"; 14 "ax_getidx" (edge).
int ck_WriteLogFacePartlySmall(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
