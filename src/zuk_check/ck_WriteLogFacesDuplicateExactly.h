// The check-log lines of the FacesDuplicateExactly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line: the count (8101) and each face id (8102), then the line end. Status: 0; 1 "NULL file pointer"; 2 the
/// getter; 12 "ax_getidx".
int ck_WriteLogFacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
