// Replacing the NURBS record of a surface element while its topology stays:
// what was computed from the old surface on the faces above it is dropped.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// Installs a copy of pzNew in the surface element (the caller keeps pzNew).
/// iUpdateMode: 1 drops the 2D geometry of the parameter curves of the faces
/// on the element's trimmed surface; 2 also resets their boundary flags to -1
/// and removes the degenerate parameter curves so reset; other values install
/// only. The copy's undecided closed, pole and rational flags are decided
/// before it is installed (a failure there is only reported). A new record of
/// type -1 is installed as free-form (type 0).
/// iContinuityMode 1 or 3 asks for the edge-continuity test, which this kernel
/// cannot run yet: status 2, nothing changed. The narrow-patch and curvature
/// refusals are not available; their flags are accepted and change nothing.
/// Before the installation the face meshes (when the model asks for it), the
/// faces' gap marks and healing gap records (type 1000004), the failure marks
/// of the intersection recalculation of every parameter curve of the faces'
/// edges, and the trimmed surface's self-intersection marks (type 113 and
/// "$CheckedSelfIntSurf") are removed; they stay removed when a later step
/// fails.
/// Status: 0 replaced; 1 "NULL pointer for original NURBS data" or a null
/// argument; 2 continuity test asked; else the failed callee's code.
int ax_ReplaceSurfaceGeometry4(_AX_SURFACE* pzSurface, const NF_SURFACE* pzNew, int32_t iUpdateMode,
                               int32_t iContinuityMode, int32_t bNarrowPatchCheck, int32_t bCurvatureCheck);
