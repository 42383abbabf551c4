// Circle geometry of a NURBS curve expected to be a circular arc: centre, frame,
// radius and swept angle, and the test whether a curve really is a given circle.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident ε, underflow z}. Failures push (own name, code,
// message); -1 means the points define no circle (an entry is pushed too, so
// that a caller probing for circles clears it). The curve arguments are not
// const where the flags a step decides are stored on the curve.

/// Centre and unit normal of the circle through p1, p2, p3 (normal along
/// (p1 - p2) × (p3 - p1)); either output may be null. Status: 0; 1 no circle
/// (two points within z, or the three on a line): "can not define circle".
int nwCir3pt(const double tol[2], const double p1[3], const double p2[3], const double p3[3],
             double center[3], double normal[3]);

/// The start, middle-joint and end parameters of a non-rational order-6
/// curve made of Bezier arcs (every interior knot of multiplicity 3 or more);
/// for a closed curve the last joint in place of the end. The curve's rational
/// and closed flags are decided on the way. Results: 0; -1 not such a curve
/// (nothing pushed); -2 no interior knot; 1 nwStRatF; 2 nwSchMnt; 3 no memory;
/// 4 nwStClsF.
int nwGet3ptFromBezier5Circle(const double tol[2], NW_CURVE* curve, double params[3]);

/// *on := 1 when the curve point at t lies within dtol of the circle (radius
/// off by less than dtol and, with a normal, off the plane by less); 0 on
/// failure. Reported as "ap_CalcCircleData": 1 (entry code 0) null output;
/// 2 the evaluation (entry with its code). Uses the thread's tolerances.
int ap_CheckPointOnCircle(double dtol, const double center[3], const double normal[3],
                          double radius, double t, const NW_CURVE* curve, int32_t* on);

/// Centre of the circle through the curve points P at params t (3 of each):
/// P0, P1, P2 unless P0 and P2 nearly coincide (a closed curve), then points
/// at a third and two thirds of the range, or at 1/7.7367 and 2/7.7367 of it
/// when those coincide with P0 too. P is not changed. Status: 0; 1 evaluation
/// (entry with its code); -1 no circle.
int ap_CalcCenter(const double tol[2], const NW_CURVE* curve, const double t[3],
                  const double P[3][3], double center[3]);

/// Whether the plane normal nP, pointing against the normal of the start
/// tangent, must be reversed: *flip := 0 when the first sample farther than
/// 0.075 of the curve's length from the start point P0 lies on the side that
/// nP gives a circle through P0 about the centre (radius vector a), else 1.
/// Status: 0; 1 flip null; 2 nwLenNbs2, 3 nwGtPtVc (entries with their codes);
/// 5 no usable sample direction; -1 no sample far enough ("not circle").
int ap_IsCase2FlipNormalVector(const double tol[2], const NW_CURVE* curve, const double d0[3],
                               const double nP[3], const double p0[3], const double a[3],
                               double radius, int32_t* flip);

/// Circle data of a curve taken for an arc: centre O, X the unit vector from O
/// to the start point, Y = n × X with n the circle's unit normal so that the
/// curve runs from X towards Y, the radius and the swept angle in (0, 2π]
/// (exactly 2π for a closed circle); radius and angle may be null.
/// Status: 0; 1 null curve or output; 2, 4, 5 evaluation; 3 ap_CalcCenter;
/// 7 to 10 a degenerate frame ("Degenerated circle?"); 11 the flip decision;
/// -1 no circle ("Cannot calculate circle").
int nwClNbCr(const double tol[2], NW_CURVE* curve, double center[3], double X[3], double Y[3],
             double* radius, double* angle);

/// *isCircle := 1 when the curve is the arc of the circle (O, X, Y, radius,
/// angle) within dtol: every sample of the curve (2·order per span, 8·order
/// when rational, and the end) lies on the circle, and m = 2 + ⌊3A/π⌋ points of
/// the arc (A = min(angle, 2π)) project onto the curve within dtol; else 0 (also
/// on failure). Status: 0; 1 null output (or curve, frame); 2 X × Y too short;
/// 3, 4 a point test in the spans, at the end (entries with their codes).
int ap_CalcCircleData(const double tol[2], double dtol, const NW_CURVE* curve, const double O[3],
                      const double X[3], const double Y[3], double radius, double angle,
                      int32_t* isCircle);
