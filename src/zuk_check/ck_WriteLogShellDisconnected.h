// The check-log lines of the ShellDisconnected category: the shell's connected face
// groups, found again when the line is written.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The groups (count, sizes and faces, all for the caller to free: ax_free, ax_FreePointerArray) into which the
/// faces of a shell fall when faces sharing a vertex are joined. 0 or a failure status. The model quality checks
/// fill it.
using CkShellFaceGroupsFunc = int (*)(_AX_SHELL* pzShell, int* pnGroup, int** panSize, void**** paapGroup);

/// Fills (or, with null, empties) the entry that groups a shell's faces.
void ck_SetShellFaceGroupsEntry(CkShellFaceGroupsFunc pfFunc);

/// The volume id and number of groups (11801), then per group its face ids (11802, the last 11803; every group
/// after the first opens its line with 11804). Status: 0; 1 "NULL pointer"; 11 the getter; 12 "there is no
/// shell"; 13 "ax_GetShellVolume"; 14 "there is no volume"; 15 "ax_getidx"; 17 the face grouping (also while
/// its entry is empty); 18 "ax_getidx" of a face (the text begun stays).
int ck_WriteLogShellDisconnected(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
