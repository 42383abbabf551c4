// The check-log line of the CurveShort category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The edge's line by the write-identification flag: 0 message 101 with the
/// edge id and length; 1 ",,%ld,%s,%lf" with id, identification text and
/// length; 2 ",,<*%s>,<->,<->,,x,x,x,,Length: %lf [mm]". Status: 0; 1 "NULL
/// file pointer"; 11 "ck_GetErrorInfoCurveShort"; 12 "ax_getidx"; 13 "invalid flag".
int ck_WriteLogCurveShort(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
