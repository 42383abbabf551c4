// Short forms of the surface geometry replacement used by the approximation
// passes: install a new record with the parameter-curve upkeep of a mode.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iReplaceMode, 0, 0, 0): no
/// continuity, narrow-patch or curvature test. Mode 1 drops the 2D geometry of
/// the parameter curves of the faces on the surface, mode 2 also resets their
/// boundary flags. The caller keeps pzNew. Status: that of ax_ReplaceSurfaceGeometry4.
int ax_ReplaceSurfaceGeometry2(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iReplaceMode);
/// ax_ReplaceSurfaceGeometry4(pzSurface, pzNew, iReplaceMode, bKeepG1, 0, 0).
int ax_ReplaceSurfaceGeometry3(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iReplaceMode,
                               int32_t bKeepG1);
