// Normal form of a curve's knot vector: the parameter range mapped onto
// [0, 1] in place, the vector made non-decreasing and its end knots snapped.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Maps the range [s, e] = [knot[mord - 1], knot[ncpnt]] of crv onto [0, 1]:
/// a descent is first lifted to its predecessor, interior knots become
/// (t - s) / (e - s), the range ends exactly 0 and 1, and the outer end knots
/// snap onto 0 or 1 when within the underflow tolerance u of s or e (else keep
/// their spacing outside [0, 1]). An attached polynomial form has its segment
/// bounds mapped alike; it is not rebuilt. Knot writes are tracked.
/// Status: 0; 11 crv or tol null ("illegal inputs ( curvp )"); 21 e - s below
/// u ("can't derivative"); the curve is unchanged on failure.
int nwStdKnt(const double tol[2], NW_CURVE* crv);
