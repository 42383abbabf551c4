// The check-log line of the FaceSmallWithUv3d category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The face's line by the write-identification flag: 0 message 9201 with its
/// id; 1 ",,%ld,%s" with id and identification text; 2 ",,<*%s>,<->,<->,."
/// with the text. Status: 0; 1 "NULL pointer" (attribute or file); 11
/// "ck_GetErrorInfoFaceSmallWithUv3d"; 12 "ax_getidx"; 13 "invalid flag"; 21
/// "ax_GetIdentification".
int ck_WriteLogFaceSmallWithUv3d(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
