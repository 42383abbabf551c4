// Deleting a shell with its face uses; the faces stay. The shell leaves its
// volume and its body.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes the shell: its dependent attributes and the references to it, each
/// of its face uses (ax_deltfc, in list order), its place in its volume's list
/// (7, when it has a volume) and in the body's list (13), its entry in the
/// body's index table, its record.
/// Status: 0; 1 "NULL pointer"; otherwise the failed callee's own code
/// (ax_GetElementBody, ax_ElmDependentAttr, ax_GetAllElement, ax_deltfc,
/// ax_RemoveFromList, ax_FreeShell), reported under its name; 99 after a caught
/// exception. Face uses deleted before a failure stay deleted.
int ax_delshl(_AX_SHELL* pzShell);
