// Dense matrices in row order (element (i, j) of an r × c matrix at i·c + j):
// fill, copy, products, norms, and LU decomposition with determinant and inverse.
#pragma once

// Statuses: 0 ok; 1 a null matrix or a size ≤ 0; further codes as listed.
// Outputs may share memory with inputs only where stated.

int bfMtxIni(int rows, int cols, double* m);                                    // all 0
int bfMtxUnt(int n, double* m);                                                 // identity
int bfMtxCpy(int rows, int cols, const double* src, double* dst);
/// b := aᵀ, a is n × m, b is m × n; b must not share memory with a.
int bfMtxTrn(int n, int m, const double* a, double* b);
/// c := a b, a is p × q, b is q × r; c must not share memory with a or b.
int bfMtxPrd(int p, int q, int r, const double* a, const double* b, double* c);
/// b := s a (b may be a).
int bfMtxScl(double s, int rows, int cols, const double* a, double* b);
/// c := a + b, c := a - b (c may be a or b).
int bfMtxAdd(int rows, int cols, const double* a, const double* b, double* c);
int bfMtxSub(int rows, int cols, const double* a, const double* b, double* c);

/// *norm := kind 0: largest |a_ij|; 1: sum of |a_ij|; 2: square root of the sum
/// of squares. A 0 × n matrix has norm 0.
/// Status: 1 null or a negative size; 2 any other kind.
int bfMtxNorm(int rows, int cols, const double* a, int kind, double* norm);

/// LU decomposition of the n × n matrix a in place, with scaled partial pivoting:
/// rows stay where they are and order[i] names the row holding row i of L and U
/// (L unit lower, U upper). *det := the determinant of the original a.
/// Status: 1 null or n ≤ 0; 8 scratch memory; 9 a row whose largest magnitude,
/// or a pivot whose magnitude, is below tol (tol itself, not the length floor)
/// or zero. On failure order and det are untouched; a is partly decomposed.
int bfMtxLU(double tol, int n, double* a, int* order, double* det);

/// The determinant of the n × n matrix a (from bfMtxLU on a copy, tol raised to
/// the length floor); 0 on bad input or when the decomposition fails.
double bfMtxDet(double tol, int n, const double* a);

/// inv := a⁻¹ (inv may be a). Status: 1 null or n ≤ 0; 8 scratch memory;
/// 9 singular or |det| below bfEffTol(tol). inv is untouched on failure.
int bfMtxInv(double tol, int n, const double* a, double* inv);
