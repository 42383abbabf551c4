// Whether the control polygon of a NURBS curve keeps within a cone about the
// direction from its first to its last control point.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// tol is the pair {coincident, underflow u}. angle (0 .. π) is the cone's
/// half-angle, read only when useangle is not 0. Outputs, each optional:
/// *inside := 1 when every polygon edge lies within the cone (without
/// useangle every backward edge is outside); *range := π − acos(√qb) when a
/// backward edge was seen, else acos(√qf), q being an edge's squared cosine
/// to the axis; axis := the unit axis. Status: 0; 1 tol or crvp null; 2 angle
/// outside 0 .. π; 3 an end weight, 4 an edge weight below u; 5 a cosine
/// above 1 + u; 11 no edge gives a range; 255 end points closer than u.
int nwGetRangeOfVector(const double tol[2], double angle, int32_t useangle, const NW_CURVE* crvp, int32_t* inside,
                       double* range, double axis[3]);
