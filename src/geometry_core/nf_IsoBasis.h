// Iso-parameter curves of a NURBS surface by its basis functions at the fixed
// parameter: tolerant of parameters just off the range, non-rational when the weights agree.
#pragma once

#include <cstdint>

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; z below is the underflow value.
// dirflg 1 fixes u at the given u (the curve runs in v, with the v order,
// count and knots); dirflg 2 fixes v (the curve runs in u). A fixed parameter
// outside the range by at most z is taken onto it, one within z below a knot
// is taken at the knot. The curve is new and the caller's; it is rational when
// the surface's flag of the running direction is not 0 or its weights differ
// by more than z, and otherwise has weights 1. *out is null on every failure.

/// The worker, in the given work area; reports under "nfNbsUvv". Status: 0;
/// 1 null surface (or tol, out, dbr); 2 dirflg not 1 or 2; 3 nfGetIs; 4 nfSetBf2;
/// 5, 6 nwAlcNbs2 (u, v fixed); 11, 12 u below, above the range; 13, 14 v
/// below, above; 15, 16 a curve weight below z (u, v fixed).
int st_nfNbsUvv(const double tol[2], int32_t dirflg, double u, double v, const NF_SURFACE* surface,
                NW_CURVE** out, NF_DEBOOR* dbr);

/// With the surface's own work area, attached first when missing (so the
/// surface is written: one thread at a time). Status: 0; 2 nfAtcDBR or
/// st_nfNbsUvv failed (the message names which).
int nfNbsUvv(const double tol[2], int32_t dirflg, double u, double v, NF_SURFACE* surface,
             NW_CURVE** out);

/// With a work area from the calling thread's surface buffer; the surface is
/// only read. Status: 0; 1 no work area; 2 st_nfNbsUvv failed.
int nfcNbsUvv(const double tol[2], int32_t dirflg, double u, double v, const NF_SURFACE* surface,
              NW_CURVE** out);
