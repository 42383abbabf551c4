// Dropping the parameter-space (2D) geometry of every parameter curve of a
// loop, a face or a trimmed surface when the surface under them has changed.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Each walks its rings from their first member round to it again and runs
// ax_RemoveUvc2DGeometry on every parameter curve met; the edges and their 3D
// curves stay. An owner without members is passed over. The first failure ends
// the walk and is returned, reported under the function's own name naming the
// failed step. A null argument gives the list walk's failure code.

/// The loop's parameter curves (list type 3).
int ax_RemoveLoopUvGeometry(_AX_LOOP* pzLoop);
/// ax_RemoveLoopUvGeometry on every loop of the face (list type 4).
int ax_RemoveFaceUvGeometry(_AX_FACE* pzFace);
/// ax_RemoveFaceUvGeometry on every face of the trimmed surface (list type 2).
int ax_RemoveTSurUvGeometry(_AX_TSUR* pzTSur);
