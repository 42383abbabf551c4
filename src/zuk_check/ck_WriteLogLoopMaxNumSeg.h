// The check-log line of the LoopMaxNumSeg category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 4901: loop id, the id of its face, number of segments. Status: 0; 1 "NULL file pointer"; 11 the
/// getter; 12 "ax_getidx"; 13 "ax_GetLoopFace"; 14 "ax_getidx" of the face.
int ck_WriteLogLoopMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
