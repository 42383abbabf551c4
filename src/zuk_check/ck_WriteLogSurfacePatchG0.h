// The check-log lines of the SurfacePatchG0 category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// "    Surface ID[%ld], Number of Gap[%ld]" (3801), then one line per gap
/// with its two control-point curve indices, along U (3802) or V (3803). A
/// gap of another direction stops the log there, the lines before it written.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoSurfacePatchG0"; 12
/// "ax_getidx"; 21 "invalid gap direction data".
int ck_WriteLogSurfacePatchG0(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
