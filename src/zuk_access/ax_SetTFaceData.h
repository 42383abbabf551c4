// Setters of a face use (TFace): its direction (announced to undo) and its
// dummy slots (kernel scratch, stored without announcement).
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Stores the direction unchanged (no range test). Status: 0; 1 null face use
/// ("NULL pointer" pushed on the error stack); 99 a handle that is no face use.
int ax_SetTFaceDirection(_AX_TFACE* pzTFace, int32_t iDirection);

/// ax_SetTFaceDirection(pzTFace, 0): the "not determined" reset, in the shape
/// of a do-for-all callback over face uses.
int ax_ResetTFaceDirection(void* pzTFace);

/// Stores dummy slot 0 or 1. Guarded frame: "NULL pointer" and "Index is out
/// of range" are thrown and give 99.
int ax_SetTFaceDummy(_AX_TFACE* pzTFace, int32_t iIndex, int32_t iValue);
