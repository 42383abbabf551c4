// The de Boor evaluation roads of curves and surfaces in a work area borrowed
// from the calling thread's buffer: they read the record and never write it.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; z below is the underflow value.
// Outputs that are not null are zeroed first and stay zero on failure. Every
// failure pushes ("ap_GtPtVc", code, message). Nothing is allocated per call:
// the work area comes from the thread's curve or surface buffer and goes back
// on every path, so a caller holding that buffer gets status 3.

/// Curve form: point and derivatives up to reqflg (0..2); reqflg 2 on an order
/// of at most 2 gives a zero second derivative. Status: 0; 1 null curve or tol;
/// 2 reqflg outside 0..2; 3 no work area; 4 nwGetIs failed; 5 nwDbrVc2 failed.
int ap_GtPtVc(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
              double d1[3], double d2[3]);

/// Surface form: point, with reqflg 1 or 3 the u derivative, with 2 or 3 the v
/// derivative. A parameter outside its range by at most z is moved onto it;
/// spans just below a knot snap to the knot, and a parameter on a boundary that
/// collapses to a point moves 0.2·z inside. Status: 0; 1 null surface or tol;
/// 2 reqflg outside 0..3; 10, 11 u, v range shorter than z; 12, 13 u, v out of
/// range; 3 no work area; 4 nfGetIs failed; 5 nfCkDgSg failed; 6 nfSetBf2
/// failed; 7, 8, 9 nfCalVc2 failed for the point, the u, the v derivative.
int ap_GtPtVc(const double tol[2], int reqflg, double u, double v, const NF_SURFACE* surface,
              double pnt[3], double du[3], double dv[3]);
