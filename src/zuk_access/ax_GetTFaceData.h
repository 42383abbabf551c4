// Getters of a face use (TFace): the shell that holds it.
// The face use's direction and dummy slots wait for their fields in KxmBrepTFace.
#pragma once

#include "zuk_env/ax_ElementHandle.h"

/// The shell that holds the face use (its owner in list type 6); null when it
/// is in no shell. Status as ax_GetParentElement: 1 null face use or output.
int ax_GetTFaceShell(_AX_TFACE* pzTFace, _AX_SHELL** ppzShell);
