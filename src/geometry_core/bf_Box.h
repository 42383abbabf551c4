// Axis-aligned min-max boxes in any dimension: overlap and point tests,
// merging, copying, boxes of point sets, a 3D segment against a box, and the
// clipping of a line or ray against a 3D or 2D box.
#pragma once

#include <cstdint>

// A box of n dimensions is n minima followed by n maxima. eff = bfEffTol(tol)
// = max(tol, 1e-15). Nothing is pushed on the error stack.

/// 1 when the boxes overlap within eff on every axis (touching boxes and gaps
/// up to eff overlap), else 0; 0 on a null box or n < 1.
int bfBoxOverlap(double tol, int32_t n, const double* boxA, const double* boxB);
int bfBoxOverlap3(double tol, const double boxA[6], const double boxB[6]);

/// 1 when min_i - eff ≤ p_i ≤ max_i + eff on every axis, else 0; 0 on null or n < 1.
int bfPntInBox(double tol, int32_t n, const double* point, const double* box);
int bfPntInBox3(double tol, const double point[3], const double box[6]);

/// out := the smallest box holding a and b; out may be a or b.
/// Status: 0; 1 null or n ≤ 0.
int bfBxnAdd(int32_t n, const double* boxA, const double* boxB, double* out);
int bfBoxMerge3(const double boxA[6], const double boxB[6], double out[6]);

/// Copies the 2n values. Status: 0; 1 null or n ≤ 0.
int bfBoxCpy(int32_t n, const double* box, double* out);
int bfBoxCpy3(const double box[6], double out[6]);

/// Sets the 2n values to 0. Status: 0; 1 null or n ≤ 0.
int bfBoxIni(int32_t n, double* box);

/// The box of count points of n coordinates each. Status: 0; 1 null,
/// count ≤ 0 or n < 1 (box untouched).
int bfBxnPnt(int32_t count, int32_t n, const double* points, double* box);
int bfBoxPnt(int32_t count, const double* points, double box[6]);

/// 1 when no separating axis exists between the segment s0-s1 and the 3D box,
/// else 0. tol (as given) keeps a segment almost parallel to an axis from
/// being separated by rounding. Box and points must not be null.
int bfBoxSegOverlap(double tol, const double box[6], const double s0[3], const double s1[3]);

// Clipping: parameters are lengths along the unit direction d/|d|. Every output
// is optional. The result is 1 when the line meets the box (an interval shrunk
// to one point counts), else 0; 0 also on a null box, point or direction, or a
// direction shorter than eff. A direction component below tol in magnitude
// runs parallel to that slab.

/// The part [t0, t1] of the line p + t·d̂ with t ≥ start inside the 3D box, and
/// its end points.
int bfBoxLineClip(double tol, const double box[6], const double p[3], const double d[3],
                  double start, double* t0, double entry[3], double* t1, double exit[3]);
/// The ray from p (start 0): entry only.
int bfBoxRayHit(double tol, const double box[6], const double p[3], const double d[3], double* t0,
                double entry[3]);
int bfBoxLineClip2D(double tol, const double box[4], const double p[2], const double d[2],
                    double start, double* t0, double entry[2], double* t1, double exit[2]);
int bfBoxRayHit2D(double tol, const double box[4], const double p[2], const double d[2],
                  double* t0, double entry[2]);
/// The full line (start -∞).
int bfBoxLineHit2D(double tol, const double box[4], const double p[2], const double d[2],
                   double* t0, double entry[2], double* t1, double exit[2]);
