// The check-log line of the ShellSmallVolume category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 7701 with the stored volume id, shell index and volume; 1 the same with the identification
/// text of the shell's volume; 2 that text alone. Status: 0; 1 "NULL file pointer"; 11 the getter; 12
/// "ax_GetShellVolume"; 29 "invalid flag".
int ck_WriteLogShellSmallVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
