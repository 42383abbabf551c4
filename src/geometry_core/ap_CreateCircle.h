// Circular arcs as NURBS curves from a centre, two radius vectors and an angle
// range: exact rational quadratics, or polynomial quintics by Hermite interpolation.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}. The arc is P(θ) = O + cos θ·V1 +
// sin θ·V2 from the start angle α over n segments of the segment angle φ.
// Results are new records owned by the caller; *crvpp must be null on entry
// and stays null on every failure. Failures push (own name, code, message).

/// Order 3, 2n + 1 points: point 2j on the arc at α + jφ with weight 1, point
/// 2j + 1 where the tangents of its neighbours meet, weight cos(φ/2) (stored
/// homogeneous); knots 0, 0, 0, i/n twice, 1, 1, 1. The points are rotations
/// of P(α) about the normal V1 × V2 through O.
/// Status: 0; 1 crvpp null or *crvpp not null, or a vector null; 2 nwAlcNbs2
/// (also n below 1); 3 V1 × V2 shorter than the underflow tolerance.
int ap_CreateCircle(const double tol[2], const double o[3], const double v1[3], const double v2[3],
                    double start, int32_t n, double phi, NW_CURVE** crvpp);

/// Order 6, polynomial: the quintic unit-circle arc of nwCirNbs (n segments of
/// φ) with knots standardised to [0, 1], mapped by the matrix of columns
/// cos α·V1 + sin α·V2, cos α·V2 - sin α·V1, the unit normal and O.
/// Status: 0; 1 crvpp null or *crvpp not null, or a vector null; 2 nwCirNbs;
/// 3, 4, 5 V1, V2 or their normal cannot be unitised ("err in bfVecUnt()");
/// 6 nwStdKnt; 7 nwMtxNbs.
int ap_CreateCircleDim5(const double tol[2], const double o[3], const double v1[3],
                        const double v2[3], double start, int32_t n, double phi, NW_CURVE** crvpp);

/// The order-6 curve through m points with given first and second derivatives
/// (adDiff: 9 doubles per point: point, D, S) at ascending parameters adParam:
/// one quintic Bezier segment per interval, 5m - 4 points of weight 1; knots
/// t0 six times, each inner ti five times, the last six times.
/// Status: 0; 1 adParam or adDiff null, or m below 2; 2 ppzIntCrv null or
/// *ppzIntCrv not null; 3, 4 no memory; 6 nwStNURB2 (also parameters not ascending).
int ap_InterpByDim5Crv(int32_t m, const double* adParam, const double* adDiff,
                       NW_CURVE** ppzIntCrv);
