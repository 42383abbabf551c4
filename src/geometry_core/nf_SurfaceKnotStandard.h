// Normal form of a surface's knot vectors: the parameter range of one or both
// directions mapped onto [0, 1] in place, the cached data kept consistent.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Maps the range [s, e] = [knot[order - 1], knot[count]] of direction iDir
/// (0 u, 1 v, 2 both, u first) onto [0, 1] the way nwStdKnt does for a curve.
/// The rough mesh is always released. With both directions the polynomial
/// patch bounds follow the knots and the boundary curves are standardised
/// (one that cannot be is released); the analytic form of a revolution,
/// tabulated cylinder or helix is released, since its curve's parameters no
/// longer match. With one direction the polynomial form, the boundary curves
/// and such an analytic form are released. De Boor area and boxes stay.
/// Status: 0; 11 null surface or tolerance ("illegal inputs ( surfp )");
/// 1 the mesh could not be released; 21 (u), 31 (v) range below tol[1]
/// ("can't derivative"); with iDir 2 a failure in v leaves u standardised.
int nfStdKnt(const double tol[2], int32_t iDir, NF_SURFACE* surface);
