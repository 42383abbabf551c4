// Parameter steps that follow the knot structure of a curve or a surface, and
// the short-curve test with a cache, for the march along a curve-surface pair.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// adTol is the pair {coincident, underflow}; adTol[1] is the smallest parameter
// difference that counts. Failures push (own name, code, message).

/// *uFlag, *vFlag := 1 when knot span iu (iv) is narrower than adTol[1], else 0.
/// Status: 0; 3 null surface (flags 0); 4 a span index outside the knot vector.
int nfCkParPch(const double adTol[2], const NF_SURFACE* surface, int32_t iu, int32_t iv,
               int32_t* uFlag, int32_t* vFlag);

/// The sample step of t's knot span: width / nDivPerSeg, at least adTol[1].
/// *span is the caller's cache: while t stays in that span the answer is -1
/// and nothing is written. Status: 0; -1; 1 nDivPerSeg < 1 or nwGetIs failed;
/// 2 ac_GetNbcKnot; 3 the span is narrower than adTol[1] ("logic error").
int st_GetNbcSampleParamStep(const double adTol[2], const NW_CURVE* curve, int32_t nDivPerSeg,
                             double t, int32_t* span, double* step);

/// The same in u and v at uv: both directions are renewed when either span
/// changed; -1 while both stay. Status: 0; -1; 1 a division count below 1;
/// 2 nfGetIs; 3 ac_GetNbfKnot; 4 a span narrower than adTol[1] ("logic error").
int st_GetNbfSampleParamStep(const double adTol[2], const NF_SURFACE* surface,
                             const int32_t anDivPerSeg[2], const double uv[2], int32_t spans[2],
                             double steps[2]);

/// *isShort := 1 when the curve from t0 to t1 is shorter than adTol[0]. *cache
/// holds the smallest end parameter already found long enough from t0: a piece
/// reaching it is long without measuring, and a long piece lowers it to t1.
/// Status: 0; 1 null cache or output ("NULL input"); 2 nwIsShortCurve2.
int st_IsShortCurveWithParamCache(const double adTol[2], const NW_CURVE* curve, double t0,
                                  double t1, double* cache, int32_t* isShort);
