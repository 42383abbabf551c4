// Small analyses of a surface's control net and shape that other algorithms ask
// first: collapsed boundaries, closure, poles and the spread of the net's edges.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_WorkSurface.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident εp, underflow εu}. Boundaries of the net, in
// the order they are examined: u start (points (0, j)), u end (ucpnt - 1, j),
// v start (i, 0), v end (i, vcpnt - 1). Control points are read Cartesian; a
// weight below εu in magnitude fails. Pole flag: -1 undetermined, 0 none,
// 1 at the start of the direction, 2 at the end, 3 at both. Failures push
// (own name, code, message); outputs hold what was found before a failure.

/// Each out := 1 when that boundary collapses: some k - 1 consecutive polygon
/// segments (k the order along the boundary) sum to less than εp. A boundary
/// of fewer than k points never does. Nothing is allocated.
/// Status: 0; 1 a null argument; 4b + 2, 4b + 3 a weight below εu at the
/// first, a later point of boundary b = 0 .. 3.
int nfCkDgNf(const double tol[2], const NF_SURFACE* surface, int32_t* u0, int32_t* u1,
             int32_t* v0, int32_t* v1);

/// Each out := 1 when the surface meets itself across that direction: the
/// points at the start and end of u agree within εp at vord samples per v span
/// (spans shorter than εu skipped), and likewise for v.
/// Status: 0; 1 a null argument; 2, 3 evaluating the u-start, u-end point;
/// 5, 6 the v-start, v-end point.
int nfCkCycl(const double tol[2], const NF_SURFACE* surface, int32_t* uclosed, int32_t* vclosed);

/// Pole flags of the directions asked (null outputs are not): a stored flag is
/// passed on; an undetermined one is computed from the box diagonals of the two
/// boundaries across the direction (below εp: collapsed).
/// Status: 0; 1 null tol; 2 null surface; 3 to 10 a weight below εu (two codes
/// per boundary: first point, later point).
int st_GetPoleFlag(const double tol[2], const NF_SURFACE* surface, int32_t* uflag, int32_t* vflag);

/// The work surface's pole flags: the surface's stored flags, else the work's,
/// else computed. Status: 0; 1 null work (or tol); 2 work without surface;
/// 11 st_GetPoleFlag.
int nfwStPolF(const double tol[2], NF_WORK_SURF* work);

/// How the net's edges along a direction (0 u, 1 v) spread about their mean
/// direction V (the sum of every row's last minus first point). *inside := 1
/// unless an edge violates the angle: with check set, an edge along V more than
/// `angle` off V, or any edge against V when angle < π/2, or one against V
/// whose obtuse angle exceeds `angle` (the scan stops at the first); without
/// check, every edge against V (the scan goes on). *angleOut := π - acos(√f)
/// when some edge runs against V, else acos(√e), with f, e the largest squared
/// cosines of the edges against and along V. *axis := V. Edges shorter than εu
/// have no direction and are skipped. The outputs are optional.
/// Status: 0; 1 null tol or surface; 2 check set and angle outside [0, π];
/// 3 direction not 0 or 1; 4 a weight below εu; -1 V shorter than εu (pushed:
/// "axis vector of cone is suspicious"); 11 no edge with a direction;
/// 12 a squared cosine above 1 + εu.
int nfGetRangeOfUvVector(const double tol[2], double angle, int32_t check, int32_t direction,
                         const NF_SURFACE* surface, int32_t* inside, double* angleOut,
                         double axis[3]);

/// Fills every cached part of a surface that will not change any more, with
/// the tolerance pair (fitting, knot): the polynomial patches, the four
/// boundary curves with their polynomial forms, the pole and rational flags,
/// with closedFlag the closed flags, with boxFlag the per-patch boxes.
/// Status: 0; 11 ac_PrepareNbfPolynomial (also a null surface); 12 a boundary
/// curve ("st_SetPolynomialBoundaryCurve" below); 13 nfStPolF; 14 nfStRatF;
/// 15 nfStClsF; 16 nfPrepareNbfMmb.
int nfPrepareConstSurface(NF_SURFACE* surface, int32_t closedFlag, int32_t boxFlag);

/// Writes the curve's points into control row `index` along u (direction 0,
/// ap_usetcp) or column `index` along v (direction 1, ap_vsetcp), and for index
/// 0 its knots into that direction's knots; tracked writes. Reported as
/// "(nfSetIsoCurveCptData)". Status: 0; 1 another direction ("Invalid UV");
/// 11 ap_usetcp; 12 ap_vsetcp.
int nfSetIsoCurveCptData(int32_t direction, int32_t index, NF_SURFACE* surface,
                         const NW_CURVE* curve);

/// *out := the calling thread's control-point type of surfaces of revolution
/// (0 or 5). Status: 0; 1 null out.
int piCptType(int32_t* out);
