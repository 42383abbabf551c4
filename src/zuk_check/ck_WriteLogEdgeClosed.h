// The check-log line of the EdgeClosed category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 5501 with the edge id.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoEdgeClosed"; 12 "ax_getidx".
int ck_WriteLogEdgeClosed(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
