// Square sparse matrices in row-indexed storage and the diagonally preconditioned
// biconjugate gradient solver of the large, mostly empty fitting systems.
#pragma once

#include <cstdint>

/// A sparse square matrix of order n = anIndex[0] - 1. adValue[i], i < n, is the
/// diagonal (i, i); the off-diagonal elements of row i sit at k in
/// [anIndex[i], anIndex[i+1]) with value adValue[k] and column anIndex[k], columns
/// ascending. adValue[n] is unused (999 by convention). The record owns both arrays
/// (malloc family); release them with bfSMtxFree.
struct BfSMtx {
  int32_t nCapacity;
  int32_t* anIndex;
  double* adValue;
};

/// Zeroes *out, then allocates c zero slots in each array.
/// Status: 1 null out; 2 c ≤ 0; 3 or 4 allocation (nothing stays allocated).
int bfSMtxAlloc(int32_t c, BfSMtx* out);
/// Frees both arrays and zeroes the record. Status: 1 null.
int bfSMtxFree(BfSMtx* m);
/// Enlarges both arrays to `capacity` slots, keeping their contents.
/// Status: 1 null; 2 the capacity is already at least that (nothing changes); 11 allocation.
int bfSMtxGrow(int32_t capacity, BfSMtx* m);
/// *out := a copy of src with the same capacity (*out's old arrays are not freed).
/// Status: 1 null; 11 allocation.
int bfSMtxCpy(const BfSMtx* src, BfSMtx* out);
/// *out := the identity of order n, capacity 2n. Status: 1 n < 1; 2 null out; 11 allocation.
int bfSMtxUnit(int32_t n, BfSMtx* out);
/// Stores row i of an order-n matrix from the dense row: the diagonal always, an
/// off-diagonal value only when its magnitude exceeds thr. Rows are stored in the
/// order 0 … n-1 after anIndex[0] = n + 1; the capacity doubles as often as needed.
/// Status: 1 null, i outside [0, n), a matrix not of order n or a row whose
/// predecessor was not stored; 11 growing failed.
int bfSMtxSet1Row(double thr, int32_t n, int32_t i, const double* row, BfSMtx* m);
/// row[0 … n-1] := row i of m (zeros where nothing is stored).
/// Status: 1 null or i out of range.
int bfSMtxGetRow(const BfSMtx* m, int32_t i, double* row);
/// *out := element (i, j). Status: 0 stored (or the diagonal); -1 not stored
/// (*out = 0.0); 1 null (or i, j out of range).
int bfSMtxGetElem(const BfSMtx* m, int32_t i, int32_t j, double* out);
/// *array := a new n × n dense copy (free it with std::free), *n := the order.
/// Status: 1 null matrix; 2 null outputs; 3 allocation.
int bfSMtxToArray(const BfSMtx* m, int32_t* n, double** array);
/// Changes the order to newOrder in place: rows and columns beyond it are dropped,
/// new rows come out empty (diagonal 0). Status: 0 also when the order is already
/// newOrder; 1 null; 2 newOrder < 1; 3 or 4 allocation; 12 storing a row failed.
int bfSMtxResize(int32_t newOrder, BfSMtx* m);
/// *out := the transpose (capacity that of m). Status: 1 null; 11 allocation.
int bfSMtxTrn(const BfSMtx* m, BfSMtx* out);
/// *c := a bᵀ, off-diagonal sums kept above thr; a diagonal of magnitude ≤ thr takes
/// no part in the cross terms. With a == b the result is exactly symmetric.
/// Status: 1 null; 11 different orders; 12 or 21 allocation.
int bfSMtxPrdTrn(double thr, const BfSMtx* a, const BfSMtx* b, BfSMtx* c);
/// *c := sa·a + sb·b, diagonals always stored, off-diagonal sums above thr.
/// Status: 1 null; 11 different orders; 12 or 21 allocation.
int bfSMtxCombine(double thr, double sa, double sb, const BfSMtx* a, const BfSMtx* b,
                  BfSMtx* c);
/// y := S x, and y := Sᵀ x. Status: 1 null; 2 n ≤ 0 or the order is not n.
int bfSMtxPrdVec(int32_t n, const BfSMtx* m, const double* x, double* y);
int bfSMtxTrnPrdVec(int32_t n, const BfSMtx* m, const double* x, double* y);
/// The diagonal preconditioner: x_i := b_i / S_ii, or b_i where |S_ii| < 1e-16.
int bfSMtxDiagSolve(int32_t n, const BfSMtx* m, const double* b, double* x);
/// Solves S x = b by the preconditioned biconjugate gradient method from x = 0,
/// stopping when max|r_i| / max|b_i| < tol. Status: 0 converged; 1 null or n < 1;
/// 2 the order is not n; 11 the norm of b failed; 12 to 17 scratch memory;
/// -1, -2 breakdown; -100 no convergence in 100 iterations (x holds the last iterate).
/// The breakdown tests are absolute (1e-16), so a tolerance far below what the
/// inner products of the system can resolve ends in -1 or -2.
int bfLEqBCGSTAB(int32_t n, const BfSMtx* s, const double* b, double tol, double* x);
