// Getters of a face use (TFace): its direction, its dummy slots and the shell
// that holds it.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The direction: 1 the face is used along its normal, -1 against it, 0 not
/// determined. Status: 0; 1 null face use, 2 null output ("NULL pointer",
/// reported); 99 a handle that is no face use.
int ax_GetTFaceDirection(_AX_TFACE* pzTFace, int32_t* piDirection);

/// Dummy slot 0 or 1. Guarded frame: "NULL pointer" (face use or output) and
/// "Index is out of range" are thrown and give 99.
int ax_GetTFaceDummy(_AX_TFACE* pzTFace, int32_t iIndex, int32_t* piValue);

/// The shell that holds the face use (its owner in list type 6); null when it
/// is in no shell. Status as ax_GetParentElement: 1 null face use or output.
int ax_GetTFaceShell(_AX_TFACE* pzTFace, _AX_SHELL** ppzShell);
