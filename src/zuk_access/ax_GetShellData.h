// Getters of a shell: its dummy slots and the volume that holds it.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Dummy slot 0 or 1. Guarded frame: "NULL pointer" (shell or output) and
/// "Index is out of range" are thrown and give 99.
int ax_GetShellDummy(_AX_SHELL* pzShell, int32_t iIndex, int32_t* piValue);

/// The volume that holds the shell (its owner in list type 7); null for an
/// isolated shell. Status as ax_GetParentElement: 1 null shell or output.
int ax_GetShellVolume(_AX_SHELL* pzShell, _AX_VOLUME** ppzVolume);
