// Deleting a face use: it leaves its face and its shell, the face stays with its
// loops and loses the lock that the face use's removal may have put on it.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes the face use: its dependent attributes and the references to it,
/// its place in the face's list (5) and in the shell's list (6), its record.
/// The face is unlocked once and otherwise kept.
/// Status: 0; 1 "NULL pointer"; otherwise the failed callee's own code
/// (ax_ElmDependentAttr, ax_GetParentElement, ax_RemoveFromList,
/// ax_UnlockElement, ax_FreeTFace), reported under its name; 99 after a caught
/// exception. A failure leaves the face use partly taken apart, not freed.
int ax_deltfc(_AX_TFACE* pzTFace);
