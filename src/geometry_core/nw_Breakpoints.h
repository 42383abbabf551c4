// A NURBS curve's distinct breakpoints and the sample parameters spread evenly
// over each span between them, for checks that evaluate a curve span by span.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// Arrays handed out are allocated with bfCalloc and belong to the caller
// (bfFreeMem). Failures push (own name, code, message); outputs are written
// only on success.

/// *count := the number of breakpoints: knot[mord - 1], then every knot up to
/// knot[ncpnt] that exceeds the last one taken by more than tol. *breaks (when
/// breaks is not null) := the breakpoints (mord + ncpnt doubles allocated).
/// Status: 0; 1 count null ("NULL Pointer"); 11 nwGetInt (also a null curve);
/// 12 bfCalloc.
int nwGetNbcKnots(double tol, const NW_CURVE* curve, int32_t* count, double** breaks);

/// Over the m breakpoints b: for each span j the n parameters b_j + i·(b_(j+1) -
/// b_j)/n (i = 0 .. n - 1) with span index j, then b_(m-1) with span index
/// m - 2; *count := n·(m - 1) + 1. spans and params are optional.
/// Status: 0; 1 count null; 2 n below 1 or the count above INT32_MAX;
/// 11 nwGetNbcKnots; 12, 13 bfCalloc of the span indices, the parameters.
int st_GetSampleParamsOnCurve(double tol, const NW_CURVE* curve, int32_t n, int32_t* count,
                              int32_t** spans, double** params);
