// The order-2 curve of a straight segment, and order raising by one of a curve
// made of Bezier segments, segment by segment in homogeneous space.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}. Results are new records owned by the
// caller; the result location must hold null on entry and stays null on every
// failure. Failures push (own name, code, message).

/// *crvpp := the order-2 curve from p to q (flag 0) or to p + q (flag not 0):
/// dim -1, ratflg 0, weights 1, knots 0, 0, 1, 1. tol is not read.
/// Status: 0; 1 crvpp null or *crvpp not null ("illegal inputs ( crvpp )"),
/// or p, q null ("NULL pointer"); 2 nwAlcNbs2.
int nwCvLnNb(const double tol[2], int32_t flag, const double p[3], const double q[3],
             NW_CURVE** crvpp);

/// *crvpp := crvp raised from order k to k + 1 with the same dim and ratflg.
/// crvp must be e Bezier segments of k points sharing their end points
/// (ncpnt = e(k - 1) + 1), clamped, each inner break value k - 1 times; the
/// result has e·k + 1 points and each break value k times. The stored
/// components are raised as they are, so a rational curve keeps its shape.
/// With tol given its underflow value decides equal knots, else they must be equal.
/// Status: 0; 1 crvp null; 2 crvpp null or *crvpp not null; 3 order below 2
/// or above 20; 4 the count is not e(k - 1) + 1; 5 nwAlcNbs2; 6 the knots are
/// not of that Bezier form ("knots are not of Bezier form").
int nwDu1Nbs(const double tol[2], const NW_CURVE* crvp, NW_CURVE** crvpp);
