// Release of the NURBS record that a surface element holds, when the surface or
// its trimmed surface is deleted.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Announces the change (pre-change notice and the family's geometry-change
/// event), then frees the held record; the surface then holds none and its
/// modification numbers are unchanged. A surface without a record succeeds.
/// Status: 0; 99 "NULL pointer" or a handle of another kind.
int ax_FreeSurfaceGeometry(_AX_SURFACE* pzSurface);
