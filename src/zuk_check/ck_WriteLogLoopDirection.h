// The check-log line of the LoopDirection category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 5701 with the loop id and the face id.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoLoopDirection"; 12
/// "ax_getidx" (loop); 13 "ax_GetLoopFace"; 14 "ax_getidx" (face).
int ck_WriteLogLoopDirection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
