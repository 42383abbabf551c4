// The check-log line of the ThinPart category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 10101: body id, thickness, direction, position. Status: 0; 1 "NULL file pointer"; 2 the getter; 3
/// "ax_getidx".
int ck_WriteLogThinPart(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
