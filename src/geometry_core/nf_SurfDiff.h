// All partial derivatives of a NURBS surface up to second order (S, Su, Sv, Suu,
// Svv, Suv): homogeneous from the polynomial patches or the control net, then Cartesian.
#pragma once

#include "geometry_core/nf_Surface.h"

// The zero tolerance z is the calling thread's underflow tolerance. A
// derivative set is six vectors in the order S, Su, Sv, Suu, Svv, Suv:
// Cartesian sets hold 3 doubles each, homogeneous sets 4 (w·x, w·y, w·z, w).
// Patch (pu, pv) on the polynomial road is patch pu + pv·useg of the form; on
// the direct road it is the span pu + uord - 1 (pv + vord - 1 in v). Nothing is
// allocated. Every failure pushes (own name, code, message).

/// Cartesian set at (u, v); the polynomial road when a form is attached.
/// Zeroed first, zero on failure. Status: 0; 1 null surface or output;
/// 2 nfPLdiff failed; 3 nfDBdiff failed; 4 the weight is below z.
int nfSfDiff(const NF_SURFACE* surface, double u, double v, double out[6][3]);
/// The same inside one patch at local (s, t) in [0, 1]. Status as nfSfDiff with
/// nfPLdiffPatch and nfDBdiffPatch.
int nfSfDiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][3]);

/// Homogeneous set by differencing the control net of the span of (u, v), no
/// tolerance on the range. Zeroed first. Status: 0; 1 null surface or output;
/// 2 an order outside 2..25; 3 fewer points than the order; 4, 5 u, v outside
/// the range. (6 to 18 belong to work arrays and basis calls that cannot fail.)
int nfDBdiff(const NF_SURFACE* surface, double u, double v, double out[6][4]);
/// The same in patch (pu, pv) at local (s, t), each within [-z, 1 + z] and then
/// clamped. Status: 0; 1 null surface or output; 2, 3 s, t out of range; 4 an
/// order outside 2..25; 5 fewer points than the order; 19 patch index out of range.
int nfDBdiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][4]);

/// All n basis functions of order r (1..k) at t for order k and knots
/// knot[0 .. k + n - 1]; zero outside the support. A term drops out only for
/// exactly equal knots. Status: 0; 1 k < 2; 2 n < k; 3 null knots; 4 t outside
/// [knot[0], knot[k + n - 1]]; 5 r outside 1..k; 6 null output.
int nfDbrCox(int k, int n, const double* knot, double t, int r, double* out);
/// The same at the parameter of patch p (span k - 1 + p) and local parameter c
/// in [-z, 1 + z] (clamped). Status as nfDbrCox; 4 also for p out of range.
int nfDbrCoxIs(int k, int n, const double* knot, int p, double c, int r, double* out);

/// Homogeneous set from the polynomial form at (u, v). Status: 0; 1 null
/// surface; 2 nfGetIsPol failed; 3 nfPLdiffPatch failed.
int nfPLdiff(const NF_SURFACE* surface, double u, double v, double out[6][4]);
/// Patch and local parameters of (u, v) in the polynomial form; a parameter
/// outside by less than z is moved onto the form. Status: 0; 1 null surface;
/// 2 a patch output null; 3 a local output null; 4 no form; 5, 6 u, v degree
/// outside 1..24; 7, 8 no u, v patch; 9, 10 u, v out of range; 11, 12 patch
/// shorter than z in u, v.
int nfGetIsPol(const NF_SURFACE* surface, double u, double v, int* pu, int* pv, double* s,
               double* t);
/// Homogeneous set of patch (pu, pv) at (s, t) in [-z, 1 + z] (clamped); a
/// non-rational form gives w 1 and w derivatives 0. Outputs untouched on
/// failure. Status: 0; 1 null surface or output; 2 no form; 3, 4 u, v degree
/// outside 1..24; 5, 6 no u, v patch; 7, 8 patch index out of range; 9, 10 s, t
/// out of range; 11, 12 patch shorter than z in u, v.
int nfPLdiffPatch(const NF_SURFACE* surface, int pu, int pv, double s, double t, double out[6][4]);
