// The check-log lines of the ShellsInterfere categories.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Both shells with their volumes (7801; for 183 8401 with the body id as well), then both faces with their (u,
/// v) and the distance (7802 or 8402); nothing is written before every id is known. Status: 0; 1 "NULL file
/// pointer"; 2 "ax_GetAttrType"; 3 "Illegal attribute type!"; 4 the getter; 11 "ax_GetShellVolume"; 12, 13, 14
/// "ax_getidx" of a shell, its volume, its face (also for a record without faces); 21 "ax_GetElementBody" of a
/// volume; 22 "ax_getidx" of a body; 31 "BodyId is different".
int ck_WriteLogShellsInterfere(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);

/// The writer entered for category 177.
int ck_WriteLogShellsInterfereInVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);

/// The writer entered for category 183.
int ck_WriteLogShellsInBodyInterfere(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
