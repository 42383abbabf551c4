// The check-log line of the FaceSmallInUv category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The face's line in the form the write-identification flag selects: 0
/// message 12001 with its id; 1 ",,%ld,%s" with its id and identification
/// text; 2 ",,<*%s>,<->,<->,\n" with the identification text.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoFaceSmallInUv"; 12 "ax_getidx";
/// 13 "invalid flag".
int ck_WriteLogFaceSmallInUv(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
