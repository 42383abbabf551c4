// Feet of the perpendiculars from a point onto a NURBS curve, and the nearest
// point of the curve taken among its knot points and those feet.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {ctol, eps} (coincident, underflow). The orthogonality
// cosine comes from apCalCos, which fills the basis tables of the curve's
// attached work area: one thread at a time per curve. Failures push (own name,
// code, message); -1 is no failure and pushes nothing.

/// Nearest point of the curve to P among the knot points (from index mord - 1
/// to ncpnt) and the feet of nwNpPtNb (capacity min(ncpnt·mord, 10000)).
/// *param and point are the answer (parameter 0 and nothing better than 1e6
/// away before the search). Status: 0 a foot (or a point within ctol) is the
/// answer, or the foot list was full; -1 no foot was closer than the nearest
/// knot point; 1 nwGtPtVc at a knot point; 4 the foot list; 5 nwGtPtVc at a foot.
int nwN1PtNb(const double tol[2], const double pnt[3], NW_CURVE* curve, double* param,
             double point[3]);

/// All feet of perpendiculars from P, in increasing parameter. *count is the
/// capacity of params on entry and the number of feet on return.
/// Status: 0; -1 the list is full (the first capacity feet are kept; there may
/// be more); 1, 2, 3 no memory; 4 nwGetIs; 5 apStEPST; 6 nwNpPtSg.
int nwNpPtNb(const double tol[2], const double pnt[3], NW_CURVE* curve, int32_t* count,
             double* params);

/// One foot in [tmn, tmx] inside span `span` by bisection on the sign of the
/// cosine; step is not used. Status: 0 (*param the foot); -1 none; 1 tmn > tmx;
/// 2 tmn before the span; 3 tmx after it (by more than eps; a tmx slightly
/// beyond is pulled back to the span's end less eps/4); 4, 5, 8 apCalCos at the
/// lower end, the middle, the upper end; 11 no convergence in 10000 steps.
int nwNpPtSg(const double tol[2], double step, int32_t span, double tmn, double tmx,
             const double pnt[3], NW_CURVE* curve, double* param);
