// The check-log line of the ShellsDuplicate category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 7901 with both shells and their volumes (the built-in format shows the first); a record of another
/// number of shells writes nothing. Status: 0; 1 "NULL file pointer"; 2 the getter; 21 "ax_GetShellVolume"; 22,
/// 23 "ax_getidx" of a shell, a volume.
int ck_WriteLogShellsDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
