// Geometry getters of an edge: the NURBS record of its curve (lent or copied),
// the curve's type code and the edge's approximation flag.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// Plain frame, "NULL pointer": 1 null edge, 2 null output; a failing callee
// returns its own code, reported with its name; 99 exception.

/// The record of the edge's curve, lent as by ax_GetCurveGeometryPtr. An edge
/// without curve gives 1 ("ax_GetCurveGeometryPtr").
int ax_GetEdgeGeometryPtr(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry);
/// The older name of ax_GetEdgeGeometryPtr.
int ax_getcrv(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry);
/// A new copy of that record (ax_CopyCurveGeometry), the caller's.
int ax_CopyEdgeGeometry(_AX_EDGE* pzEdge, NW_CURVE** ppzGeometry);
/// ax_GetCurveType of the edge's curve. Status: 1 null edge or output, or
/// "ax_GetEdgeCurve Error"; 2 "ax_GetCurveType Error".
int ax_GetEdgeCurveType(_AX_EDGE* pzEdge, int32_t* piValue);
/// ax_GetCurveTypeAx of the edge's curve. Status: 1 null edge or output, or
/// "ax_GetEdgeCurve Error"; 2 "ax_GetCurveTypeAx Error".
int ax_GetEdgeCurveTypeAx(_AX_EDGE* pzEdge, int32_t* piValue);
/// The approximation flag as stored.
int ax_GetEdgeApxFlag(_AX_EDGE* pzEdge, int32_t* piValue);
