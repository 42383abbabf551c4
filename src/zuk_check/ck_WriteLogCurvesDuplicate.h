// The check-log lines of the CurvesDuplicate category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The count line (5001), then one line per related edge (5002; the last keeps the line break). Status: 0; 1
/// "NULL file pointer"; 2 the getter; 12 "ax_getidx".
int ck_WriteLogCurvesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
