// Axis-aligned boxes of a NURBS curve: of its Cartesian control points, of the
// Bezier control polygon of a piece inside one knot span, and of any piece.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}. Extreme-point form: six whole points
// (x, y, z), in the order least x, greatest x, least y, greatest y, least z,
// greatest z. Failures push (own name, code, message) unless said otherwise.

/// Box of the Cartesian control points in the first ndim coordinates; the
/// weight tolerance is the underflow tolerance. Status as nwBoxNbs2_2.
int nwBoxNbs2(const double tol[2], const NW_CURVE* curve, int32_t ndim, double* min, double* max);

/// The same with an explicit weight tolerance: a rational curve's points are
/// divided by their weights. Status: 0; 1 ndim not 2 or 3 (nothing pushed), a
/// null argument, or a weight below wtol in magnitude.
int nwBoxNbs2_2(double wtol, const NW_CURVE* curve, int32_t ndim, double* min, double* max);

/// Box of the piece [a, b] inside span `span` from its Bezier control polygon:
/// built from the point and derivative at a and b through the curve's attached
/// basis tables for orders up to 4 (which is why the curve is written: one
/// thread at a time), by knot insertion (st_BoxSeg1) above.
/// Status: 0; 1 null argument; 10·c + 1 the polygon from derivatives failed with
/// c; 10·c + 2 st_BoxSeg1 failed with c.
int nwBoxSeg(const double tol[2], int32_t span, double a, double b, NW_CURVE* curve, double min[3],
             double max[3]);

/// Extreme points of the exact Bezier polygon of [tb, te] inside span `span`,
/// any order, from a refined copy of the curve.
/// Status: 0; 1 tb below the span; 2 te above the span; 3 nwSchMnt;
/// 4 nwInsNts3; 11, 12 nwGetIs; 13, 14 the span indices run off the knot
/// vector; 21, 22 a weight below the underflow tolerance (first, later point);
/// 31 a null argument.
int st_BoxSeg1(const double tol[2], int32_t span, double tb, double te, const NW_CURVE* curve,
               double ext[6][3]);

/// Extreme points of the cubic Bezier polygon of [a, b] inside span `span`
/// (orders up to 4), from the point and first derivative at a and b through
/// the curve's attached work area (one thread at a time per curve).
/// Status: 0; 1, 4 nwSetBf at a, b; 2, 5 nwCalVc at a, b; 3 no work area;
/// 11, 12 a weight below the underflow tolerance (signed test) at a, b;
/// 31 a null argument, or a span outside the curve.
int st_BoxSeg0(const double tol[2], int32_t span, double a, double b, NW_CURVE* curve,
               double ext[6][3]);

/// The control-point box (min then max point) of the curve grown by margin on
/// all six sides; wtol as for nwBoxNbs2_2.
/// Status: 0; 1 null curve or box; 3 nwBoxNbs2_2.
int nwGet3DBoxFromCpt(double wtol, double margin, const NW_CURVE* curve, double box[6]);

/// Box of the curve piece [t0, t1] from the Bezier polygons of the spans it
/// covers (spans shorter than the underflow tolerance skipped); a range
/// shorter than that is the box of the point at t0. Writes the curve's work
/// area (see st_BoxSeg0). Status: 0; 1 a null argument or nwGtPtVc; 2, 3 nwGetIs
/// of t0, t1; 4 a span's polygon failed; 99 no span of nonzero length.
int nwBoxSeg2(const double tols[2], NW_CURVE* curve, double t0, double t1, double min[3],
              double max[3]);
