// Infinite planes with a local frame fitted to 3D point sets by principal-axis
// analysis of their scatter: the normal is the direction of least spread.
#pragma once

#include <cstdint>

// Points are count × 3 doubles; every output is a caller-provided double[3].
// Failures push (own name, code, message); outputs written before a failure
// keep what they received.

/// The centroid and the principal frame (first axis along the largest spread,
/// normal along the least; right-handed). Points symmetric about an axis (two
/// equal spreads, within 0.1 × the calling thread's coincident tolerance) get
/// the distinct direction as normal (a flat disc) or as first axis (a line).
/// Status: 0; 1 fewer than 3 points; 2 a null pointer; 11 vmSolEqu3;
/// 22 all spreads equal, or no eigenvector; 23, 24, 25, 32 bfVecUnt; 31 no
/// smallest eigenvalue.
int vmInfinitePlaneFromPoints(double tol, int32_t count, const double* points, double centroid[3],
                              double axis1[3], double axis2[3], double normal[3]);

/// The normal from the smallest eigenvalue; the in-plane frame is then turned
/// so that the first axis follows the best straight line through the points in
/// the plane, and the origin moves onto that line.
/// Status: 0; 1 fewer than 3 points; 2 a null pointer; 11 vmSolEqu3;
/// 13 no thin direction; 17 bfVecUnt.
int vmInfinitePlaneFromPointsEx7(double tol, int32_t count, const double* points,
                                 double origin[3], double axis1[3], double axis2[3],
                                 double normal[3]);

/// Least-squares line v = h + f·u of the points in the (u, v) frame at origin:
/// linePoint = origin + h·v, lineDir = unit(u + f·v), sideDir = normal ×
/// lineDir, residual = Σ (v - h - f·u)². The sums are not centred: origin is
/// meant to be the centroid. Status: 0; 1 (pushed "Illegal input") count ≤ 0
/// or a null pointer; -1 the points have no spread along u (below tol);
/// -2 the line direction is too short.
int st_CalcAxisVector(double tol, int32_t count, const double* points, const double origin[3],
                      const double normal[3], const double u[3], const double v[3],
                      double linePoint[3], double lineDir[3], double sideDir[3], double* residual);
