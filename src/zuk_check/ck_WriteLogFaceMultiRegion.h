// The check-log line of the FaceMultiRegion category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 5801 with the face id.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoFaceMultiRegion"; 12 "ax_getidx".
int ck_WriteLogFaceMultiRegion(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
