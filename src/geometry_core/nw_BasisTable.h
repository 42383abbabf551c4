// B-spline basis tables of one knot span in a curve's attached de Boor work
// area, point and derivatives from them, and dense matrix inversion in place.
#pragma once

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}. The table routines use the curve's
// attached work area (attached by nwAtcDBR when missing) and write into it, so
// one thread at a time per curve. Call nwSetBf for a span first; nwCalVc and
// nwDrvBf then work on what it left in bxfunc for the same span. Every failure
// pushes (own name, code, message).

/// Cox-de Boor table of span iseg at t: bxfunc level k (order k + 1) of
/// function j at k + j·mord, columns iseg - mord + 1 .. iseg. Knot differences
/// not above the underflow tolerance count as zero. Status: 0; 1 null curve or
/// tol; 2 no work area of the curve's sizes could be attached; 3 iseg outside
/// mord - 1 .. ncpnt - 1.
int nwSetBf(const double tol[2], double t, int iseg, NW_CURVE* curve);

/// For i = 0 .. driv: derivative i of the order-mord basis functions into
/// bdfunc level i, homogeneous derivative i into qt, Cartesian point and
/// derivatives 1 .. i into pt (no zero-weight test). Status: 0; 1 driv negative
/// (or tol null); 2 no work area (also for a null curve); 3 driv >= mord (after
/// levels 0 .. mord - 1 were filled); 4 iseg outside its range.
int nwCalVc(const double tol[2], int iseg, int driv, NW_CURVE* curve);

/// The ir-th derivatives of the order-mord basis functions into bdfunc level
/// ir (lower levels hold the intermediate orders); ir 0 does nothing.
/// Status: 0; 1 null curve or tol; 2 ir negative; 3 no work area; 4 ir >= mord;
/// 5 iseg outside its range.
int nwDrvBf(const double tol[2], int iseg, int ir, NW_CURVE* curve);

/// Inverts the n × n row-major matrix in place (Gauss-Jordan, row pivoting).
/// Status: 0; 1 no pivot array (also null matrix or tol, or n <= 0); 2 a pivot
/// below the underflow tolerance (the matrix is then partly reduced).
int nwInvMat(const double tol[2], double* matrix, int n);
