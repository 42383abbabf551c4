// Release of the curves that a UV geometry element holds, when the UV curve
// loses its 2D geometry.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Frees the parameter-space curve and the 3D curve (each announced as a
/// change first); the element then holds neither. Status: 0; 99 "NULL pointer"
/// or a handle of another kind.
int ax_FreeUVGeomGeometry(_AX_UVGEOM* pzUvg);
