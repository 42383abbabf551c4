// B-spline basis functions of one knot span per direction of a surface, their
// derivatives and the partial derivatives of any order, in a de Boor work area.
#pragma once

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"

// tol is the pair {coincident, underflow}; z below is the underflow value and a
// knot difference within 0.1·z counts as zero. iu and iv are knot spans as
// nfGetIs gives them. The "2" routines work in the given work area (one from
// the thread's buffer, say); the others in the surface's attached one, which
// they attach when missing (nfSetBfDeriv attaches none) and write without a
// lock: one thread at a time per surface. Every failure pushes (own name, code,
// message); a failed call leaves the work area partly written.

/// Basis functions of all orders for span iu (reqflg 0 or 1) and span iv
/// (reqflg 0 or 2) into ubxfunc / vbxfunc. Status: 0; 1 null surface or tol;
/// 2 no work area, or one of other sizes; 3 reqflg above 2; 4 a span outside
/// its range.
int nfSetBf2(const double tol[2], int reqflg, double u, double v, int iu, int iv,
             const NF_SURFACE* surface, NF_DEBOOR* dbr);
/// Status: 0; 1 null surface; 2 nfAtcDBR failed; 3 nfSetBf2 failed.
int nfSetBf(const double tol[2], int reqflg, double u, double v, int iu, int iv,
            NF_SURFACE* surface);

/// Derivatives 0 .. n of the full-order basis functions of the span in
/// direction dir (0 u, 1 v) into ubdfunc / vbdfunc, row r holding derivative r;
/// reads the basis table nfSetBf2 left. Status: 0; 1 null surface or tol; 2 no
/// work area, or one of other sizes; 3 n negative; 4 dir not 0 or 1; 5 n not
/// below the order; 6 span outside its range.
int nfSetBfDeriv2(const double tol[2], int dir, int span, int n, const NF_SURFACE* surface,
                  NF_DEBOOR* dbr);
/// Status: 0; 1 no attached work area (also for a null surface); 2 nfSetBfDeriv2.
int nfSetBfDeriv(const double tol[2], int dir, int span, int n, NF_SURFACE* surface);

/// Homogeneous (qt) and Cartesian (pt) partial derivatives of orders (i, j),
/// i <= uorder, j <= vorder, at index j + i·vord. Status: 0; 1 null surface or
/// tol; 2 no work area, or one of other sizes; 3 a negative order;
/// 4, 5 nfSetBfDeriv2 failed in u, v; 6 the weight is below z ("divided by 0").
int nfCalVc2(const double tol[2], int iu, int iv, int uorder, int vorder, const NF_SURFACE* surface,
             NF_DEBOOR* dbr);
/// Status: 0; 1 nfAtcDBR failed (also for a null surface); 2 nfCalVc2 failed.
int nfCalVc(const double tol[2], int iu, int iv, int uorder, int vorder, NF_SURFACE* surface);

/// The Cartesian partial derivative of orders (uorder, vorder) at (u, v), with
/// span snapping and edge nudging; a null output is skipped. Status: 0; 1 null
/// surface or tol; 2 nfAtcDBR failed; 3 nfGetIs failed; 4 nfCkDgSg failed;
/// 5 nfSetBf failed; 6 nfCalVc failed.
int nfGtDriv(const double tol[2], int uorder, int vorder, double u, double v, NF_SURFACE* surface,
             double out[3]);

/// Degenerate-edge flags of the patch of spans (iu, iv): u start, u end,
/// v start, v end; an edge is flagged when two consecutive control points of
/// the net boundary along the span are closer than the coincident tolerance.
/// Status: 0; 1, 2 a weight below z on the u-start edge (first, later point);
/// 4, 5 u end; 7, 8 v start; 10, 11 v end; 12 null argument or span out of range.
int nfCkDgSg(const double tol[2], int iu, int iv, const NF_SURFACE* surface, int flags[4]);

/// The decisions every de Boor evaluation of a surface makes first: a
/// parameter just below a knot is taken at the knot in the next span, a last
/// span shorter than z is given up for the previous one, and a parameter on an
/// edge that collapses to a point moves 0.2·z inside. Updates *u, *v, *iu, *iv.
/// Status: 0; otherwise the code of nfCkDgSg (its entry is pushed).
int nfSnapSpanAndNudgeEdge(const double tol[2], const NF_SURFACE* surface, double* u, double* v,
                           int* iu, int* iv);
