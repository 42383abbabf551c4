// Distances and closest points between points and lines, over caller arrays;
// like the rest of the bf family these push nothing on the error stack.
#pragma once

/// The foot F of point p on the infinite line through l with direction d (any
/// length): t = (p - l) · d/|d|, F = l + t d/|d|, *dist = |p - F|. Outputs are
/// optional. 1 when p, l or d is null or |d| < bfEffTol(tol); outputs untouched.
int bfVecPtL(double tol, const double p[3], const double l[3], const double d[3], double foot[3],
             double* dist);
