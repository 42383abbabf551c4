// Geometry getters of a UV curve: the curves of its UV geometry, the 3D curve
// of its edge and the surface of its TSur, lent or copied, and the degenerate
// flag of its edge's curve.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// Plain frame, "NULL pointer" (argument codes in argument order); a failing
// callee returns its own code, reported with its name as the message.
// Lent records stay the model's; copies are the caller's (nwFreNbs, nfFreNbf).

/// The 2D curve of the UV curve's UV geometry. *ppzGeometry is set to null;
/// *piStatus receives the geometry status, and status 0 returns 0 with no
/// curve. Status: 1, 2, 3 null arguments; 4 no UV geometry element.
int ax_GetUvc2DCurveGeometryPtr(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppzGeometry);
/// As ax_GetUvc2DCurveGeometryPtr, handing out a copy.
int ax_CopyUvc2DCurveGeometry(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppzGeometry);
/// Both curves of the UV geometry, each output optional and set to null first
/// (a UV geometry without 3D curve gives a null 3D curve). Status: 1, 2 null UV
/// curve or status; 4 no UV geometry element while the status is not 0.
int ax_GetUvcUVGeomDataPtr(_AX_UVCRV* pzUvc, int32_t* piStatus, NW_CURVE** ppz2DGeometry,
                           NW_CURVE** ppz3DGeometry);
/// The record of the UV curve's edge (ax_GetEdgeGeometryPtr).
int ax_GetUvc3DCurveGeometryPtr(_AX_UVCRV* pzUvc, NW_CURVE** ppzGeometry);
/// A copy of it (ax_CopyEdgeGeometry).
int ax_GetUvc3DCurveGeometry(_AX_UVCRV* pzUvc, NW_CURVE** ppzGeometry);
/// The record of the UV curve's own TSur; a UV curve in no loop gives 3.
int ax_GetUvcSurfaceGeometryPtr(_AX_UVCRV* pzUvc, NF_SURFACE** ppzGeometry);
/// A copy of the record of its TSur (ax_CopyTSurGeometry).
int ax_GetUvcSurfaceGeometry(_AX_UVCRV* pzUvc, NF_SURFACE** ppzGeometry);
/// ax_GetCurveDegenFlag of the curve of its edge.
int ax_GetUvcCurveDegenFlag(_AX_UVCRV* pzUvc, int32_t* piValue);
