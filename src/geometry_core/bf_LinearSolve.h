// Dense linear systems A X = B (A n × n, B and X n × m, all in row order): a
// Gaussian elimination with iterative refinement and an Eigen LU solve.
#pragma once

/// Solves A X = B by LU decomposition (pivot tolerance 1e-15) and iterative
/// refinement to within a few rounding errors per residual element.
/// A and B are left unchanged; X is written only on success.
/// Status: 0 ok; 1 a null matrix or a size ≤ 0; 11 to 15 scratch memory;
/// 21 copying A failed; 31 A singular; 41 the refinement failed (a zero pivot
/// in a substitution, or no convergence in 100 iterations).
int bfLEqGauss(int n, int m, const double* a, const double* b, double* x);

/// Solves A X = B with Eigen's LU decomposition with partial pivoting and
/// writes X over B. Status: 0 ok; 1 a null matrix or a size ≤ 0; 99 an
/// exception, or a singular A (a solution that is not finite). B is left
/// unchanged on failure.
int bfSolveLEqGauss(int n, int m, const double* a, double* b);
