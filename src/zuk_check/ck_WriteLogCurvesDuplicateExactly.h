// The check-log lines of the CurvesDuplicateExactly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The count line (8301, its line break cut) and one line per edge (8302). Status: 0; 1 "NULL file pointer"; 2
/// the getter; 12 "ax_getidx".
int ck_WriteLogCurvesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
