// Questions about the four boundaries of a NURBS surface: its pole points,
// whether a point leaves it across a side, and which boundary a curve lies on.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// Up to four pole points of pzSurf with their codes: the u selector lPoleU
/// adds control point (0, 0) with code 13 (1), (last u, 0) with 14 (2) or both
/// (3); the v selector lPoleV then adds (0, 0) with 11 (1), (0, last v) with
/// 12 (2) or both (3); 0 and -1 add nothing. A u pole of a surface closed in u
/// has code 6, a v pole of one closed in v code 5. *plCount holds the points
/// written, also when the call stops at a failure. aiCode holds 4 entries,
/// adPoint 4 points of 3 doubles. Status: 0; 1 "Bad value in DegenV"; the
/// failing accessor's code.
int gr_GetSurfaceDegenPoints2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                              NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t bNoStorePole,
                              int32_t* plCount, int32_t aiCode[4], double adPoint[4][3]);

/// gr_GetSurfaceDegenPoints2 with bNoStorePole 0.
int gr_GetSurfaceDegenPoints(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                             NF_SURFACE* pzSurf, int32_t lPoleU, int32_t lPoleV, int32_t* plCount, int32_t aiCode[4],
                             double adPoint[4][3]);

/// The unit vector in the tangent plane of pzSurf that leaves the surface
/// across side fBnd (1 v start, 2 v end, 3 u start, 4 u end) at boundary
/// parameter dT, and the surface tangent along that side (Su for sides 1, 2,
/// Sv for 3, 4). Status: 0; -1, -2 the u, v derivative vanishes; -3 the
/// outgoing vector vanishes; -11, -12, -13, -14 the point is at the pole of the
/// u start, u end, v start, v end (nothing evaluated); 1 null output; 2 bad
/// side ("value of fBnd is illegal"); 11 gr_GetSurfParamRange; 21 nfSfVect;
/// 31, 32 reading the u, v pole flag. Negative results are no errors.
int gr_GetOutGoingVector(const double* pdTol, NF_SURFACE* pzSurf, int32_t fBnd, double dT, double adVec[3],
                         double adTan[3]);

/// *pbFlag := 1 when adPnt lies beyond side fBnd of pzSurf, seen from its foot
/// adFoot at boundary parameter dT, or within dTol of the foot in the tangent
/// plane; a side in a closed direction, or a pole, gives 0. *pdDist (may be
/// null) := the signed distance out. Status: 0; 1 "NULL pointer"; 3
/// gr_CheckNbfOpnClsKeepPeriodic; 4 the closed-for-division flags could not be
/// read (the answer is still given); 11 gr_GetOutGoingVector.
int gr_CheckPntOutOfBnd(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                        double dTol, const double adPnt[3], const double adFoot[3], double dT, int32_t fBnd,
                        NF_SURFACE* pzSurf, int32_t* pbFlag, double* pdDist);

/// Whether pzCurve lies on boundary lBnd (1 u start, 2 u end, 3 v start, 4 v
/// end) of pzSurf: *pbOn 0 no, 1 on a part of it, 2 along it from end to end.
/// *pdDist (may be null) := the largest distance of the curve's terminals and
/// inner samples from the boundary (-1 when not on it). Knots (lNumKnot
/// distinct values), samples per span (<= 0: twice the order) and the terminal
/// points may be null and are then computed. dMaxTol <= 0 means
/// max(10·dTol, the context's coincidence tolerance). Status: 0; 1 "NULL
/// pointer"; 2 "illegal value of fBnd"; 10 to 24 completing the inputs; 31
/// the terminal test; 41 the sampling; 42 the closed-boundary middle test.
int gr_CrvIsOnSrfBoundary2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                           double dTol, double dMaxTol, const NW_CURVE* pzCurve, int32_t lNumKnot,
                           const double* pdKnot, int32_t lPerSpan, const double* pdCrvStart, const double* pdCrvEnd,
                           NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t lBnd, const double* pdBndStart,
                           const double* pdBndEnd, int32_t* pbOn, double* pdDist);

/// The boundary pzCurve lies on, into *plResult: 0 none; 1 to 4 along the whole
/// side 1 v start, 2 v end, 3 u start, 4 u end; 11 to 14 on a part of that
/// side; -1 ambiguous (as near to a second boundary). Boundaries at poles are
/// skipped. dMaxTol <= 0 means max(10·dTol, the context's coincidence
/// tolerance). The thread's core tolerances are restored on every exit.
/// Status: 0; else the failing callee's code.
int mcCkBdTl2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3, double dTol,
              double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t bNoStorePole,
              int32_t* plResult);

/// The context-taking form behind the kernel's boundary-code entries: mcCkBdTl2.
int gr_mcCkBdTl2_opt(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                     double dTol, double dMaxTol, NF_SURFACE* pzSurf, const NW_CURVE* pzCurve, int32_t bNoStorePole,
                     int32_t* plResult);
