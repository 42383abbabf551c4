// The check-log line of the FaceSmallPart59 category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The face's line in the form the write-identification flag selects: 0
/// message 10901 with its id; 1 ",,%ld,%s" with its id and identification
/// text; 2 ",,<*%s>,<->,<->,\n" with the identification text.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoFaceSmallRegion59"; 12 "ax_getidx";
/// 13 "invalid flag".
int ck_WriteLogFaceSmallPart59(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
