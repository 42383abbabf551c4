// The local foot search from a start parameter along a NURBS curve, its entries
// with caller tolerances and fallback, the projection onto a patch side, and span helpers.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident ε, underflow z}; a null pair means the calling
// thread's. Distance tolerance dtol: above ε, a search may stop at the first
// curve point within dtol of P instead of the exact foot; -1 (or anything not
// above ε) means none. Each span [K[s], K[s+1]] of an order-k curve is scanned
// in m = 2k equal sub-intervals (3k above order 10) for a sign change of the
// orthogonality cosine c(t) of nwDotSin (|c| < 1e-4 counts as zero). The
// result is the first foot in the direction the cosine points at the start
// parameter, not necessarily the nearest point (nwCvPrp0 finds that). End flag:
// 0 interior, 1 the start parameter, 2 the end parameter. Outputs are written on
// success only; each may be null unless said otherwise. Failures push (own name,
// code, message). The search allocates nothing.

/// The calling thread's curve-projection variant: 1 the current local search
/// (the default of every thread), 0 the older one.
int32_t nwGetUseNewPrp();
void nwSetUseNewPrp(int32_t flag);
/// The same setting under the names of the projection settings.
inline int32_t nwGetCvPrpMode() { return nwGetUseNewPrp(); }
inline void nwSetCvPrpMode(int32_t flag) { nwSetUseNewPrp(flag); }

/// Local projection with the thread's tolerances and no distance tolerance.
/// Statuses as nwCvPrp1WithTol.
int nwCvPrp1(const NW_CURVE* curve, const double pnt[3], double t0, double foot[3], double* param,
             double* dist, int32_t* endflg);

/// The worker of nwCvPrp1, reported as "nwCvPrp1". A result parameter within
/// the thread's z of a range end is set to that end (the foot stays).
/// Status: 0; 1 no curve (or point); 2 nwGetIs (t0 outside the range by more
/// than z); 3 the interval search, the end snap (current variant) or the first
/// evaluation (older variant); 4 the span-by-span search; 10 nwDotSin;
/// 11 nwDotSin2 (current variant).
int nwCvPrp1WithTol(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
                    double t0, double foot[3], double* param, double* dist, int32_t* endflg);

/// The global search nwCvPrp0WithTol with the thread's pair and no distance
/// tolerance.
int nwCvPrp0(const NW_CURVE* curve, const double pnt[3], double foot[3], double* param,
             double* dist, int32_t* endflg);

/// The foot in [lo, hi], stopping at a point within dtol of P: *nearFlag := 1
/// when it stopped so. foot, param and dist are required. Statuses and
/// reports of st_NwPrpSrch.
int nwPrpSrch2(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
               double lo, double hi, double foot[3], double* param, double* dist, int32_t* nearFlag);

/// Local projection under the caller's tolerances: the thread's tolerances are
/// set to coincident max(tol[0], 1e-6), underflow tol[1] and fitting at least
/// that coincident value for the call, and restored exactly on every path. A
/// straight two-point curve whose points coincide answers its first point at
/// t0. A failing local search falls back on the global one. The curve gets its
/// polynomial form (a failure there is printed and cleared).
/// Status: 0; 1 no curve; 2 nfSetTol; 3 reading the degenerate line; 4 both
/// searches failed.
int gn_cvprp1_2(const double tol[2], double fitTol, double dtol, NW_CURVE* curve,
                const double pnt[3], double t0, double* param, double foot[3], double* dist);
/// Nearest point of the whole curve (nwCvPrp0) under the caller's tolerances:
/// the thread's tolerances are set to coincident max(tol[0], 1e-6), underflow
/// tol[1] and fitting max(that coincident value, prjTol) for the call and
/// restored on every path. A straight two-point curve whose points coincide
/// answers knot 1 and its first point. Each output may be null.
/// Status: 0; 1 no curve (or point, tol); 2 nfSetTol; 4 reading the degenerate
/// line; 5 nwCvPrp0.
int gn_cvprp0(const double tol[2], double prjTol, NW_CURVE* curve, const double pnt[3],
              double* param, double foot[3], double* dist);
/// gn_cvprp1_2 without a distance tolerance.
int gn_cvprp1(const double tol[2], double fitTol, NW_CURVE* curve, const double pnt[3], double t0,
              double* param, double foot[3], double* dist);

/// Projection onto one side of the patch [umin, umax] × [vmin, vmax]: edgflg
/// 1 u = umin, 2 u = umax (the side runs in v from sv), 3 v = vmin, 4 v = vmax
/// (runs in u from su). A side shorter than ε answers its first point. The
/// thread's tolerances are used. ap_cvprp1 extracts the iso curve with the
/// surface's attached work area (hence the non-const surface), apc_cvprp1 with
/// the thread's. Status: 0; 1 edgflg not 1 to 4; 2 the iso curve; 3 the foot
/// on the trimmed side (its steps reported under "ap_cvprp1": 1 nwTrmNbs,
/// 2 nwLenNbs2, 3 nwCvPrp1, 4 nwGtPtVc).
int ap_cvprp1(const double pnt[3], NF_SURFACE* surface, int32_t edgflg, double umin, double umax,
              double vmin, double vmax, double su, double sv, double foot[3], double* u,
              double* v, double* dist);
int apc_cvprp1(const double pnt[3], const NF_SURFACE* surface, int32_t edgflg, double umin,
               double umax, double vmin, double vmax, double su, double sv, double foot[3],
               double* u, double* v, double* dist);

/// *step := the parameter step of span s that moves about ε along the curve:
/// (b - a)·ε / L with L 1.1 times the two chords through the span's middle, 1000
/// when L is not above z, and at least z. Status: 0; 1, 2, 3 evaluating the
/// start, middle, end; 4 a null argument or s not a span of the curve.
int apStEPST(const double tol[2], int32_t s, const NW_CURVE* curve, double* step);

/// *cosine := c(t) through the curve's attached work area (written: one thread
/// at a time), 1 first; 0 when P lies within ε of Q(t) or |c| is below z or
/// |c|·|P - Q(t)| below ε. point := Q(t). Status: 0; 1 nwSetBf (also a null
/// argument); 2 nwCalVc; 3 no work area; 6 a zero tangent.
int apCalCos(const double tol[2], const double pnt[3], int32_t span, double t, NW_CURVE* curve,
             double point[3], double* cosine);
