// Operations on a NURBS curve as a whole: reversing, scaling and moving it, and
// deciding whether it has collapsed to a point or closes on itself.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// Every write into a record is tracked (the first change of an armed record
// reports to its owner). Scaling and moving release the curve's cached data,
// the analytic form included, after the change. Every failure pushes (own
// name, code, message).

/// *revcrvpp := a new record running backwards over [0, end - start]: its point
/// at s is the old point at end - s. Type, clsflg and plnflg are copied; the
/// analytic form and the caches are not.
/// Status: 0; 1 crvp null; 2 revcrvpp null or *revcrvpp not null; 3 nwAlcNbs2.
int nwRevNbs(const NW_CURVE* crvp, NW_CURVE** revcrvpp);

/// *degn := 1 when the Cartesian control points fit in a box smaller than 1e-4
/// in x, y and z, else 0. Status: 0; 1 curve or degn null; 2 the first weight
/// below 1e-14 in magnitude; 3 another weight below the underflow tolerance.
int nwCvDegn(const NW_CURVE* crvp, int32_t* degn);

/// Scales about fixed by the factors per axis: x' = c + f·(x - c), weights kept.
/// tol is not read. Status: 0; 1 crvp (or fixed, factors) null; 2 nwFreeCachedData.
int nwSclNbs(const double tol[2], NW_CURVE* crvp, const double fixed[3], const double factors[3]);

/// Translates by vec. tol is not read.
/// Status: 0; 1 crvp (or vec) null; 2 nwFreeCachedData.
int nwMovNbs(const double tol[2], NW_CURVE* crvp, const double vec[3]);

/// *closed (optional) := 1 when the curve closes on itself: its end points lie
/// within dtol; or, failing that, the boxes of its first and last span pieces
/// overlap within the coincident tolerance (when it has more than one span),
/// its start point projects (from the end) within dtol onto the last third of
/// its range and its end point (from the start) within dtol onto the first
/// third. Writes the curve's attached work area (one thread at a time).
/// Status: 0; 1 nwGetNbcKnots (also a null curve or tol); 21 nwGtPtVc;
/// 11, 13 nwGetIs; 12, 14 nwBoxSeg (first, last piece); 23, 24 nwCvPrp1.
int ap_CheckOpnCls(const double tol[2], double dtol, NW_CURVE* curve, int32_t* closed);
