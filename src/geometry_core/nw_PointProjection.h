// Nearest point of a NURBS curve to a given point: the global sampled search,
// the local Newton search with its bisection fallback, and the orthogonality cosine.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// The orthogonality cosine c(t) = τ·u of a parameter t: τ the unit tangent at
// t, u the unit vector from the curve point to P. It is 0 at a foot of a
// perpendicular and positive when the foot lies towards larger parameters;
// |c| < 1e-4 counts as perpendicular. tol is the pair {ctol, eps} (coincident,
// underflow). P is never changed. End flag of a result: 0 interior foot, 1 the
// curve's start, 2 its end. Every routine only reads the curve, so concurrent
// projections onto one curve are safe. Failures push (own name, code, message);
// the sample evaluations and Newton failures that a fallback makes good leave
// nothing on the error stack.

/// Global search: 2·mord samples per knot interval, a local search in every
/// sample interval where the cosine changes sign (or the tangent turns back),
/// then the two curve ends. A sample or foot closer than dtol ends the search
/// and is the answer, the ends not compared (dtol -1: full search). tol null
/// takes the thread's tolerances; every output may be null. Reported under
/// "nwCvPrp0". Status: 0; 1 no curve (or no point); 2 no memory; 3, 4 nwCvVect
/// at the first or a later sample; 6 an end control point with weight below
/// eps; 7 no candidate; 21 nwPrpSrch.
int nwCvPrp0WithTol(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
                    double foot[3], double* param, double* dist, int32_t* endflg);

/// Local nearest point in [t0, t1]: st_NwPrpSrch in mode 1.
int nwPrpSrch(const double tol[2], const NW_CURVE* curve, const double pnt[3], double t0, double t1,
              double foot[3], double* param, double* dist);

/// mode 1: the foot in [t0, t1] into foot, param, distOut (all required);
/// mode 0: *found := 1 when some point of [t0, t1] lies closer than dist (the
/// other outputs optional, written when given). Newton first, bisection when it
/// does not converge or meets a zero tangent.
/// Status: 0; 1, 2 null input (mode 1, mode 0); 3 t0 >= t1; 11, 12 nwDotSin at
/// t0, t1; 13 nwBisrch; 14 nwBisrch2; 15 st_NewtonSrch.
int st_NwPrpSrch(const double tol[2], double dist, int32_t mode, const NW_CURVE* curve,
                 const double pnt[3], double t0, double t1, double foot[3], double* param,
                 double* distOut, int32_t* found);

/// Safeguarded Newton iteration from the middle of [t0, t1], at most 100 steps;
/// arguments and modes as st_NwPrpSrch. Status: 0; 1, 2 null input; 3 t0 >= t1;
/// 4, 5 nwCvDiff; 6 zero tangent; 7 zero divide; -1 not converged.
int st_NewtonSrch(const double tol[2], double dist, int32_t mode, const NW_CURVE* curve,
                  const double pnt[3], double t0, double t1, double foot[3], double* param,
                  double* distOut, int32_t* found);

/// c(t) with its point, stepping off singular points (nwDotSin2).
/// Status: 0; 1 no curve (or null input); 2 nwDotSin2.
int nwDotSin(const NW_CURVE* curve, const double pnt[3], double t, double point[3], double* cosine,
             int32_t* onCurve);

/// c(t) with point and unit tangent; at a singular point (zero first and second
/// derivative) the cosine is taken a parameter tolerance to either side.
/// Status: 0; 1 no curve (or null input); 2 stDotSin2; 3 no good location;
/// 4 span search failed.
int nwDotSin2(const NW_CURVE* curve, const double pnt[3], double t, double point[3],
              double tangent[3], double* cosine, int32_t* onCurve);

/// c(t) at exactly t; P on the curve point gives cosine 0 and *onCurve 1; a
/// zero first derivative uses the second derivative as the tangent.
/// Status: 0; 1 no curve (or null input); 2 nwCvVect; 4 nwCvDiff; -1 singular
/// point (both derivatives zero).
int stDotSin2(const NW_CURVE* curve, const double pnt[3], double t, double point[3],
              double tangent[3], double* cosine, int32_t* onCurve);

/// Bisection on the sign of the cosine, at most 50 halvings; c0 and c1 are the
/// cosines at t0 and t1 (c1 is not used). Status: 0; 1 null input; 3 t0 >= t1;
/// 4 nwDotSin; 5 no convergence. Reported under "nwBisrch".
int nwBisrch(const NW_CURVE* curve, const double pnt[3], double t0, double t1, double c0,
             double c1, double foot[3], double* param, double* dist);

/// Mode 0 of the bisection: *found := 1 as soon as a bisection point lies
/// closer than dist. Status as nwBisrch, 2 for null input; reported under "nwBisrch".
int nwBisrch2(double dist, const NW_CURVE* curve, const double pnt[3], double t0, double t1,
              double c0, double c1, int32_t* found);
