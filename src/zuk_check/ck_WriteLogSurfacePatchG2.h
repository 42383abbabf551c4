// The check-log lines of the SurfacePatchG2 category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// "    Surface ID[%ld], Number of Gap[%ld]" (3901), then one line per defect
/// with its parameter and gap, by direction: the first 3902 (U) or 3903 (V),
/// the others 3904 (U) or 3905 (V).
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoSurfacePatchG2"; 12
/// "ax_getidx".
int ck_WriteLogSurfacePatchG2(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
