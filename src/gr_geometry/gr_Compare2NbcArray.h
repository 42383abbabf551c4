// Whether two NURBS curves have the same definition: equal orders, counts and
// knots, and control points within a distance, possibly in reverse order.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbSame := 1 when the curves have equal order, control-point and knot
/// counts, knots equal index by index within pdTol[1], and control points
/// pairwise within dTol (in reverse order for a reversed pair, which counts
/// only with bAllowReversed). *plOrient (optional) := 1 same direction, -1
/// reversed, 0 not the same.
/// Status: 0; 1 pbSame null ("NULL pointer"); 11, 12 nfGetInt of A, B; 13,
/// 14 a knot of A, B; 15, 16 a control point of A, B; 21 to 24 the first and
/// the last control point of A, then of B.
int gr_AreCompletelySameNbc(const double* pdTol, double dTol, int32_t bAllowReversed,
                            const NW_CURVE* pzCrv0, const NW_CURVE* pzCrv1, int32_t* pbSame,
                            int32_t* plOrient);
