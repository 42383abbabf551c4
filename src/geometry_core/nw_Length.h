// Arc length of a NURBS curve: between two parameters, inside one span, the
// parameter reached after a given length, and the test whether a piece is short.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident ctol, underflow eps}: eps bounds parameter
// differences, ctol length differences. Lengths are integrated span by span with
// Simpson's rule on the speed |P'(t)|; a span whose speed varies by more than a
// factor 10000 falls back to the chord sum nwLenNbs2. Every failure pushes (own
// name, code, message). The curve is only read: concurrent queries are safe.

/// *length := arc length from t0 to t1 (t0 <= t1); 0 without evaluating when
/// |t0 - t1| < eps. On failure *length holds the part summed so far.
/// Status: 0; 1, 2 nwGetIs for t0, t1; 3 nwLenSeg; 4 tol or length null.
int nwLenNbs(const double tol[2], double t0, double t1, const NW_CURVE* curve, double* length);

/// *length := arc length from a to b inside span is (an end within eps of
/// knot[is + 1] is pulled back to knot[is + 1] - eps).
/// Status: 0; 1 nwGtPtVc (order 2); 2 Simpson's rule failed; 3 nwLenNbs2;
/// 4 tol, curve or length null, or is not a span of the curve.
int nwLenSeg(const double tol[2], int32_t is, double a, double b, const NW_CURVE* curve,
             double* length);

/// *t := the parameter t >= t0 whose arc length from t0 is dlen (within
/// 0.1 ctol). dlen equal to the remaining length gives the curve end less eps.
/// Status: 0; 1 dlen negative; 2 nwGetIs; 3, 5 nwLenSeg; 4 dlen beyond the
/// curve end; 6 no convergence; 7 tol, curve or t null.
int nwPosLen(const double tol[2], double t0, double dlen, const NW_CURVE* curve, double* t);

/// *isShort := 1 when the piece ([t0, t1], or the whole range when whole is not
/// 0) is shorter than threshold, else 0. The chord sum is tried first; only when
/// it is below the threshold is the arc length integrated (*exact 1, else 0).
/// length and exact may be null. Reported under "nwIsShortCurve2".
/// Status: 0; 1 isShort (or tol, curve) null; 11 ac_GetNbcParamRange;
/// 12 nwLenNbs2; 13 nwLenNbs.
int nwIsShortCurve(const double tol[2], double threshold, const NW_CURVE* curve, int32_t whole,
                   double t0, double t1, int32_t* isShort, double* length, int32_t* exact);

/// As nwIsShortCurve; with exactFlag not 0 the chord sum is skipped and the arc
/// length is always integrated.
int nwIsShortCurve2(const double tol[2], double threshold, const NW_CURVE* curve, int32_t whole,
                    double t0, double t1, int32_t exactFlag, int32_t* isShort, double* length,
                    int32_t* exact);
