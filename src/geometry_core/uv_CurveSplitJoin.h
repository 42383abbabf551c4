// Pieces of parameter curves: distinct knots, the part between two parameters,
// joining in order, straight pieces, clamping into a surface's range, and the
// two passes that put consecutive pieces on one side of a seam.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// Every failure pushes (own name, status, message) and returns the status; new
// records are the caller's (nwFreNbs) and are handed out on success only.

/// *values (malloc, the caller frees) := the distinct values of the whole knot
/// vector, a run of knots within the parameter tolerance counting as its first.
/// Status: 0; 1 null argument; 3 no memory.
int uvBkKnot(const NW_CURVE* curve, int32_t* count, double** values);

/// *out := the part of curve between a and b. Status: 0; 1 null argument;
/// 2 a ≥ b (or not numbers); 3 b − a below the parameter tolerance; 4 a or b
/// outside the knot vector; 5, 6 the break at a, b; 11 the copy.
int uvPrtCv1(const NW_CURVE* curve, double a, double b, NW_CURVE** out);

/// *out := curves[0..n−1] joined in order (uvCvJoin); one curve gives its copy.
/// Status: 0; 1 n below 1; 2 no array (or out); 3, 5 a null first, later
/// entry; 4 the copy; 6 uvCvJoin.
int uvConcat(int32_t n, const NW_CURVE* const* curves, NW_CURVE** out);

/// *isLinear := 1 when the parameter curve is straight in the parameter plane:
/// its inner control points lie within 0.01 of the chord and their surface
/// images within 0.4 × tols[2] of the chord's images; a curve closing on itself
/// only when its whole control polygon is shorter than tols[0]. With 1 the
/// outputs (may be null) are the end points (u, v, 0). tols: coincident,
/// underflow, fitting. Status: 0; 1 null curve or flag; 2, 3 nfSfVect (also
/// for a null surface); 4 a weight below the underflow tolerance (not pushed).
int uvIsLinearUVCrv(const double tols[3], const NF_SURFACE* surface, const NW_CURVE* curve, int32_t* isLinear,
                    double start[3], double end[3]);

/// Replaces *curve by the two-point line (knots 0, 0, 1, 1) when it has more
/// than two control points and is straight; any failure leaves it as it was.
void st_ReplaceByLinearUVCrv(const double tols[3], const NF_SURFACE* surface, NW_CURVE** curve);

/// Clamps *u into [u knot[uord−1], u knot[ucpnt]] and *v likewise; either may
/// be null. Status: 0; 1 null surface.
int uvAdjustParamBySurfParamRange(const NF_SURFACE* surface, double* u, double* v);

/// Rewrites the seam flags of n consecutive pieces (0; 11, 12 on the start or
/// end side of the u seam; 13 on it; 14 crossing it; 21 to 24 for v) so that
/// pieces meeting across a seam jump of more than 0.99 agree. Status: 0;
/// 10 n below 1; 20 no flags (or curves); 30 st_ModifySubsequence.
int uvUVAlignPartTouch(int32_t n, const NW_CURVE* const* curves, int32_t* seamFlags);

/// Moves every piece that runs along a seam (flag 13 or 23) onto the side of
/// the seam its neighbours chose. The flags are not changed. Status: 0; 1 n
/// below 1; 2 no curves; 3 no flags; 4 no surface; 5 u and v seam pieces;
/// 6 no memory; 7 to 20 pieces that cannot be placed ("strange connection ?").
/// Nothing is moved on failure.
int uvUVAlin(int32_t n, NW_CURVE* const* curves, const int32_t* seamFlags, const NF_SURFACE* surface);
