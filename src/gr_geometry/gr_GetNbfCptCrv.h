// The curve through one row of a surface's control net, running in the other
// direction, with that direction's order and knots.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// *ppCurve := a new curve through the control points of one row of the net:
/// lDir 0 the points (lIndex, j) for every v index j, with the v order and
/// knots; lDir 1 the points (i, lIndex) for every u index i, with the u order
/// and knots. Weights are kept. *ppCurve must be null; the caller frees the
/// curve with nwFreNbs.
/// Status: 0; 1 ppCurve (or the surface) null, or *ppCurve not null ("NULL
/// pointer"); 2 lDir not 0 or 1 ("invalid direction"); 3 nfGetInt; 4 lIndex
/// outside the net ("Index is out of range"); 12 (22 for lDir 1) a knot
/// unreadable; 14 (24) a control point unreadable; 31 nwStNURB2.
/// On failure *ppCurve is unchanged.
int gr_GetNbfCptCrv(const NF_SURFACE* pzSurf, int32_t lDir, int32_t lIndex, NW_CURVE** ppCurve);
