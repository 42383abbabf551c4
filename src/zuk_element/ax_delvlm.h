// Deleting a volume with its shells and their face uses; the faces stay. The
// volume leaves its body.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes the volume: its dependent attributes and the references to it, each
/// of its shells (ax_delshl, in list order), its place in the body's list (14),
/// its entry in the body's index table, its record.
/// Status: 0; 1 "NULL pointer"; otherwise the failed callee's own code
/// (ax_GetElementBody, ax_ElmDependentAttr, ax_GetAllElement as
/// "ax_GetVolAllShell", ax_delshl, ax_RemoveFromList, ax_FreeVolume), reported
/// under its name; 99 after a caught exception. Shells deleted before a failure
/// stay deleted.
int ax_delvlm(_AX_VOLUME* pzVolume);
