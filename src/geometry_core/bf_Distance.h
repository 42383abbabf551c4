// Distances and closest points between points and lines, over caller arrays;
// like the rest of the bf family these push nothing on the error stack.
#pragma once

/// The foot F of point p on the infinite line through l with direction d (any
/// length): t = (p - l) · d/|d|, F = l + t d/|d|, *dist = |p - F|. Outputs are
/// optional. 1 when p, l or d is null or |d| < bfEffTol(tol); outputs untouched.
int bfVecPtL(double tol, const double p[3], const double l[3], const double d[3], double foot[3],
             double* dist);

/// Foot F = L + t D of P on the infinite line through L along D, t in units of D
/// (t = (P - L)·D / |D|²); *dist = |P - F|. A D shorter than bfEffTol(tol) gives
/// t = 0, F = L. Outputs optional. Status: 0; 1 P, L or D null.
int bfVecPointToInfLine(double tol, const double P[3], const double L[3], const double D[3],
                        double* t, double* dist, double F[3]);

/// Closest points Q1 = P1 + t1 D1, Q2 = P2 + t2 D2 of two infinite lines (t in
/// units of the given directions) and their distance. Lines whose unit
/// directions give |1 - c²| ≤ tol are parallel (*parallel 1): then t1 = 0 and
/// Q2 is the foot of P1. Outputs optional. Status: 0; 1 D1, 2 D2 shorter than tol
/// (or null).
int bfVecInfLineToInfLine(double tol, const double P1[3], const double D1[3], const double P2[3],
                          const double D2[3], int* parallel, double* t1, double* t2, double Q1[3],
                          double Q2[3], double* dist);
