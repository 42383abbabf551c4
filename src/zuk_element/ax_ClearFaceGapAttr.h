// Removal of every gap mark of a face: its vertex-surface gap marks, "$Gap" on
// its parameter curves and "$Uv3dGap" on its edges (also edges shared with
// other faces).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Status: 0; 1 null face ("NULL pointer"); 2 "ax_GetAllElement" (the face's
/// attribute uses); 3 "ax_GetAtuAttribute"; 4 "ax_GetAttrType"; 5
/// "ax_delatr"; 11 a walk over the loops could not run. A failure on one
/// parameter curve is reported and the walk goes on; marks removed before a
/// failure stay removed.
int ax_ClearFaceGapAttr(_AX_FACE* pzFace);
