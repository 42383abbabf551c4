// Degenerate edges in loops: an edge collapsed into one point (a surface
// pole) inserted at a vertex, and the degenerate flag of a curve.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Inserts a use of a degenerate edge at pzVertex directly before pzUvc in its
/// loop, with direction 1 and the boundary flag iBndFlag. Without a vertex the
/// front vertex of pzUvc is taken, without adPoint the vertex's point. A
/// degenerate edge already at the vertex is used again; else a new one (a
/// line of two equal control points at the point) is made with the vertex at
/// both ends. The new UV curve is handed out when ppzNewUvc is given.
/// Status: 0; the code of the failed step (reported with its name).
int ax_InsertDegenEdge(_AX_UVCRV* pzUvc, _AX_VERTEX* pzVertex, const double* adPoint, int32_t iBndFlag,
                       _AX_UVCRV** ppzNewUvc);

/// Stores the degenerate flag of a curve: 0 and 1 as given, any other value
/// as -1. Status: 0; 1 null curve; 99.
int ax_SetCurveDegenFlag(_AX_CURVE* pzCurve, int32_t iFlag);
