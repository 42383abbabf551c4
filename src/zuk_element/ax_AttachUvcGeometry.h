// Giving a UV curve its 2D geometry, and reading (or settling) the direction of
// a UV curve against its edge.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// A copy of pzCurve2D becomes the 2D curve of pzUvc (the UV geometry it has,
/// or a new one), then the geometry status := iStatus. The caller keeps
/// pzCurve2D. Status: 0; 1 ax_GetUvcGeomStatus; 2 ax_GetUvcGeom; 3
/// ax_UpdateUvgGeometry; 4 ax_SetGapUv3dViaUvc; 5 a new UV geometry; 6
/// ax_SetUvcGeomStatus; 99.
int ax_AttachUvcGeometry(_AX_UVCRV* pzUvc, const NW_CURVE* pzCurve2D, int32_t iStatus);

/// *piDir := the direction flag (+1 along the edge, -1 against it); a flag of
/// 0 is decided from the neighbours in the loop and stored. Status: 0; -1
/// undecided (nothing stored); 1 a flag other than -1, 0, 1, or the edges are
/// not connected; the failing getter's or setter's code.
int ax_getdir(_AX_UVCRV* pzUvc, int32_t* piDir);
