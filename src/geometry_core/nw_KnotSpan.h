// Knot spans and multiplicities of curve and surface records: the first
// question of every evaluation, box, split and conversion.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tols = {point-coincident, underflow}. Knots a and b are the same when
// underflow > |a - b| (strictly). Span s names [K[s], K[s + 1]]; every search
// answers an s in order - 1 .. count - 1: the last one with K[s] <= t, so a
// parameter on an interior knot lies in the span to its right and the end
// parameter in the last span. A parameter outside the range by less than the
// underflow tolerance is taken onto the range end. Outputs are set to 0 first.
// Failures push (own name, code, message) and return the code.

/// Span of t in the curve. Status: 0; 1 null curve ("illegal inputs ( crvp ==
/// NULL )  "; tols or span null: "NULL pointer"); 2 t outside the range
/// (also NaN) ("Out of Bounds                    ").
int nwGetIs(const double tols[2], double t, int32_t* span, const NW_CURVE* curve);

/// Spans of u and/or v: reqflg 0 both, 1 u only, 2 v only. Status: 0; 1 useg
/// null while u is asked; 2 vseg null while v is asked; 3 null surface (or
/// tols); 4 reqflg not 0, 1 or 2; 5 u outside the range; 6 v outside.
int nfGetIs(const double tols[2], int32_t reqflg, double u, double v, int32_t* useg, int32_t* vseg,
            const NF_SURFACE* surface);

/// Number of knots equal to t, counted from the span of t outward: the start
/// and end parameters of a clamped vector give the order. Status: 0; 1 null
/// curve, tols or mult; 2 nwGetIs failed.
int nwSchMnt(const double tols[2], double t, const NW_CURVE* curve, int32_t* mult);

/// Number of knots of direction dirflg (0 u, 1 v) from index start to the end
/// that equal t. Status: 0; 1 dirflg not 0 or 1; 2 null surface (or tols or
/// mult); 3 start outside 0 .. order + count - 1.
int nfSchMnt2(const double tols[2], int32_t dirflg, int32_t start, double t,
              const NF_SURFACE* surface, int32_t* mult);
