// The polynomial (power-basis) form of a clamped NURBS curve: one homogeneous
// polynomial segment per non-empty knot span, built once and evaluated by Horner.
#pragma once

#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; only the underflow value is read.
// Every failure pushes (own name, code, message) on the error stack.

/// Converts the curve into a new polynomial form; *out is null on entry of the
/// conversion and holds the form on success only. The curve is reported to its
/// tracker before anything else (the form becomes part of its cached state).
/// Status: 0; 1 null curve or out; 2 order outside 1..25; 3, 4 work space not
/// allocated; 5 nwAlcCvP failed; 31 a knot below its predecessor; 32 the knot
/// vector is not clamped at both ends (or has no non-empty span).
int nwXcnfPl(NW_CURVE* curve, NW_PLCURV** out);

/// Point and derivatives of the form at t: reqflg 0 only the point (d1, d2
/// ignored), 1 also d1, any other value also d2. Each output may be null.
/// Status as nwGtPtVP2, reported under "nwGtPtVP".
int nwGtPtVP(const double tol[2], const NW_PLCURV* form, double t, int reqflg, double pnt[3],
             double d1[3], double d2[3]);

/// The same with a side: side not 0 takes the segment that ends at t when t
/// lies on a segment start (left derivatives at a joint). d2 is formed only
/// together with d1. Non-null outputs are zeroed once the checks pass.
/// Status: 0; 1 null form or tol; 3 degree outside 0..24; 4 no segment;
/// 5 t outside [first tbgn, last tend] (no tolerance); 6 segment shorter than
/// the underflow tolerance.
int nwGtPtVP2(const double tol[2], const NW_PLCURV* form, double t, int side, double pnt[3],
              double d1[3], double d2[3]);
