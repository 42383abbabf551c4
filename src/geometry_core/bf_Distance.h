// Distances and closest points between points, infinite lines, segments, a
// plane and a triangle, over caller arrays; like the rest of the bf family
// these push nothing on the error stack.
#pragma once

// A line is a point and a direction of any length; a segment is its two end
// points. Line parameters are in units of the given direction (the point is
// L + t·D); segment parameters run from 0 at the start to 1 at the end. Every
// output is optional unless stated. eff = bfEffTol(tol) = max(tol, 1e-15).
// The 2D variants take two doubles per point and vector.

/// The foot F of point p on the infinite line through l with direction d (any
/// length): t = (p - l) · d/|d|, F = l + t d/|d|, *dist = |p - F|. Outputs are
/// optional. 1 when p, l or d is null or |d| < bfEffTol(tol); outputs untouched.
int bfVecPtL(double tol, const double p[3], const double l[3], const double d[3], double foot[3],
             double* dist);
int bfPntLineDist2D(double tol, const double p[2], const double l[2], const double d[2],
                    double foot[2], double* dist);

/// t = ((p - l) · d) / |d|² (units of d), foot = l + t d, *dist = |p - foot|;
/// a direction shorter than eff gives t = 0 and the foot l. 1 on null p, l or d.
int bfVecPointToInfLine(double tol, const double p[3], const double l[3], const double d[3],
                        double* t, double* dist, double foot[3]);
int bfVecPointToInfLine2D(double tol, const double p[2], const double l[2], const double d[2],
                          double* t, double* dist, double foot[2]);

/// The nearest point of the segment a-b: the line foot with s clamped to
/// [0, 1] (the end point when clamped). 1 on null p, a or b.
int bfVecPointToLineSegment(double tol, const double p[3], const double a[3], const double b[3],
                            double* s, double* dist, double foot[3]);
int bfVecPointToLineSegment2D(double tol, const double p[2], const double a[2],
                              const double b[2], double* s, double* dist, double foot[2]);

/// Closest points q1 = p1 + t1·d1 and q2 = p2 + t2·d2 of two infinite lines and
/// their distance. Lines whose unit directions satisfy 1 - c² ≤ tol (in 2D:
/// |d̂1 × d̂2| ≤ tol) are parallel: *parallel = 1, t1 = 0 and q2 the foot of p1.
/// Status: 0; 1 null input or d1 shorter than eff; 2 d2 shorter than eff.
int bfVecInfLineToInfLine(double tol, const double p1[3], const double d1[3], const double p2[3],
                          const double d2[3], int* parallel, double* t1, double* t2, double q1[3],
                          double q2[3], double* dist);
int bfVecInfLineToInfLine2D(double tol, const double p1[2], const double d1[2],
                            const double p2[2], const double d2[2], int* parallel, double* t1,
                            double* t2, double q1[2], double q2[2], double* dist);

/// Closest points of the line p1 + t1·d1 and the segment a-b (s in [0, 1]).
/// When the segment's nearest parameter must be clamped, the clamped end is
/// projected back onto the line. Status: 0; 1 null input or d1 shorter than
/// eff; 10 the line-line step failed.
int bfVecInfLineToLineSegment(double tol, const double p1[3], const double d1[3],
                              const double a[3], const double b[3], double* t1, double* s,
                              double q1[3], double q2[3], double* dist);
int bfVecInfLineToLineSegment2D(double tol, const double p1[2], const double d1[2],
                                const double a[2], const double b[2], double* t1, double* s,
                                double q1[2], double q2[2], double* dist);

/// Closest points of the segments a1-b1 and a2-b2 (s1, s2 in [0, 1]); exact
/// unless both parameters need clamping, when the second comes from projecting
/// the clamped end of the first. Status: 0; 1 null input; 10 the line-segment
/// step failed; 11, 12 projecting the first segment's start, end failed.
int bfVecLineSegmentToLineSegment(double tol, const double a1[3], const double b1[3],
                                  const double a2[3], const double b2[3], double* s1, double* s2,
                                  double q1[3], double q2[3], double* dist);
int bfVecLineSegmentToLineSegment2D(double tol, const double a1[2], const double b1[2],
                                    const double a2[2], const double b2[2], double* s1,
                                    double* s2, double q1[2], double q2[2], double* dist);

/// x := p + t·d with t = ((q - p) · n) / (d · n), the meet of the line and the
/// plane through q with normal n. x is required. Status: 0; 1 null input;
/// 2 |d · n| < tol (the line runs parallel to the plane; x untouched).
int bfVecLinePlane(double tol, const double p[3], const double d[3], const double q[3],
                   const double n[3], double x[3]);

/// The point x of the triangle abc nearest to p and its barycentric weights
/// for a, b and c (both required). Status: 0; 1 null input.
int bfCalcClosestPointOnTriangle(const double p[3], const double a[3], const double b[3],
                                 const double c[3], double x[3], double weights[3]);
