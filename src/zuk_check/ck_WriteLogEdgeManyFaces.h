// The check-log line of the EdgeManyFaces category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line: the head by the write-identification flag (0 message 401 with
/// the edge id and its number of uses; 1 ",,%ld,%s,%ld" with id, text and
/// count; 2 ",,<*%s>,<->,<->,,x,x,x,,%ld Connected Faces"), then per use in
/// the edge's order its face (0 message 402 with the face id; 1 and 2
/// ",%ld,%s" with id and text), then one newline. A failure after the head
/// leaves the line without its newline.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgeManyFaces"; 12
/// "ax_getidx" (edge); 13 "invalid flag"; 15 "ax_GetEdgeAllUvc"; 21
/// "ax_GetUvcLoop"; 22 "ax_GetLoopFace"; 23 "ax_getidx" (face).
int ck_WriteLogEdgeManyFaces(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
