// The check-log line of the VolumeEntirelyNarrow category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 11501 with the volume id, in every identification mode.
/// Status: 0; 1 "NULL pointer" (attribute or file); 11
/// "ck_GetErrorInfoVolumeEntirelyNarrow"; 12 "ax_getidx".
int ck_WriteLogVolumeEntirelyNarrow(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
