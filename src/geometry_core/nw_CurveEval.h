// Point, derivatives, principal normal and curvature vector of a NURBS curve at
// a parameter, from its polynomial form when it has one, else by de Boor.
#pragma once

#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; evaluation reads the underflow value
// only. reqflg: 0 point, 1 also the first derivative, 2 also the second. A span
// iseg satisfies knot[iseg] <= t < knot[iseg + 1], mord - 1 <= iseg <= ncpnt - 1
// (nwGetIs). Every failure pushes (own name, code, message).
//
// nwGtPtVc, nwCvDiff and nwCvVect only read the curve (their de Boor area comes
// from the calling thread's buffer) and may run on one unchanged curve from
// several threads; nwDbrVc and nwGetCvt write the curve's attached work area.

/// Point, with reqflg >= 1 the first derivative, with reqflg 2 the unit
/// principal normal (the zero vector when the second derivative vanishes).
/// Null outputs are skipped. Status: 0; 1 nwCvDiff failed; 3 reqflg 2 and the
/// normal cannot be unitised (d2 parallel to d1).
int nwGtPtVc(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
             double d1[3], double nrm[3]);

/// Point and derivatives up to reqflg; each output may be null. Status: 0;
/// 2 no polynomial form and the de Boor road failed; 3 polynomial form present
/// and reqflg not 0..2; 12 the polynomial road and then the de Boor road failed.
int nwCvDiff(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
             double d1[3], double d2[3]);

/// nwGtPtVc with the calling thread's tolerances; reqflg 0 or 1 only, the
/// tangent is not normalised. Status: 0; 1 null curve; 2 reqflg not 0 or 1;
/// 4 nwGtPtVc failed.
int nwCvVect(const NW_CURVE* curve, double t, int reqflg, double pnt[3], double tan[3]);

/// The de Boor scheme in the given work area: fills pt (Cartesian point and
/// derivatives, 3 doubles each) and qt (homogeneous, 4 each) up to reqflg.
/// Status: 0; 1 null curve or tol, or order outside 1..25; 2 no work area, or
/// one made for a smaller order; 3 reqflg outside 0..mord-1; 4 iseg outside its
/// range; 7, 8 knot difference below 1e-17 in the point or a derivative pass;
/// 9 the weight at t is below the underflow tolerance.
int nwDbrVc2(const double tol[2], double t, int iseg, int reqflg, const NW_CURVE* curve,
             NW_DEBOOR* dbr);

/// nwDbrVc2 in the curve's attached work area, attached first when missing.
/// Status: 0; 1 null curve; 2 nwAtcDBR failed; 3 nwDbrVc2 failed.
int nwDbrVc(const double tol[2], double t, int iseg, int reqflg, NW_CURVE* curve);

/// Curvature vector: from the point towards the centre of curvature, its length
/// the radius. Status: 0; -1 (no entry) zero curvature, the output then
/// (1/eps, 1/eps, 1/eps) with eps the underflow tolerance; 10·c + 1 nwGetIs
/// failed with c; 10·c + 2 nwDbrVc failed with c. A null output is skipped.
int nwGetCvt(const double tol[2], double t, NW_CURVE* curve, double cvt[3]);
