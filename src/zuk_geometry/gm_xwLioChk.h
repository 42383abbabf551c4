// Where a parameter point lies against a closed chain of straight parameter
// edges: inside, outside or on it, by counting crossings of a ray in +u.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *piPos := -1 when a ray from adPnt in +u crosses the edges an odd number of
/// times (inside), 1 when even (outside), 0 when adPnt lies within adTol[0] of
/// an edge point or segment. adTol[1] is the zero threshold below which a
/// relative coordinate is nudged to +adTol[1], so that no vertex sits on the
/// ray. Only x and y of the control points count; every edge must have order 2.
/// Status: 0; 1 nEdge <= 0 or a null argument ("Illegal Number of Edges" /
/// "NULL pointer"); 2 an edge that cannot be read or is not of order 2
/// ("st_IC_Uvy").
int gm_xwLioChk(const double adTol[2], const double adPnt[2], int32_t nEdge, NW_CURVE* const* apEdge,
                int32_t* piPos);
