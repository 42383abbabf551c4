// The check-log lines of the ShellSelfIntersect category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The shell and its volume (7501), then both faces with their (u, v) and the distance (7502). Status: 0; 1 "NULL
/// file pointer"; 11 the getter; 12 "ax_getidx" of the shell; 13 "ax_GetShellVolume"; 14, 15, 16 "ax_getidx" of
/// the volume, face 1, face 2.
int ck_WriteLogShellSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
