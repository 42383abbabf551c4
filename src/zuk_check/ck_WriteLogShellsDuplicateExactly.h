// The check-log lines of the ShellsDuplicateExactly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The count line (8201, its line break cut) and one line per shell with its volume (8202). Status: 0; 1 "NULL
/// file pointer"; 2 the getter; 12 "ax_getidx" or "ax_GetShellVolume".
int ck_WriteLogShellsDuplicateExactly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
