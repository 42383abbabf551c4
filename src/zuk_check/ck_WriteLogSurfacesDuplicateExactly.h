// The check-log lines of the SurfacesDuplicateExactly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The count line (8001, its line break cut) and one line per surface (8002). Status: 0; 1 "NULL file pointer"; 2
/// the getter; 12 "ax_getidx".
int ck_WriteLogSurfacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
