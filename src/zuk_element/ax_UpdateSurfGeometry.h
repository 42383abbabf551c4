// Geometry installation in a surface element with the upkeep of the
// parameter curves of the faces on its trimmed surface.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// Installs a copy of pzNbf (ax_UpdateSurfGeometryWithOrgUv). When the element
/// carries a trimmed surface and iMode is 1 or 2, the 2D geometry of its
/// parameter curves is dropped; mode 2 also resets their boundary flags to -1.
/// Status: 0, or the failed callee's code (reported under this name).
int ax_UpdateSurfGeometry2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf, int32_t iMode);
/// ax_UpdateSurfGeometry2 with mode 2.
int ax_UpdateSurfGeometry(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNbf);
