// The march along a NURBS curve to its next meeting with a NURBS surface, with
// a companion surface point kept inside a (u, v) box; the caller resumes from
// the parameter reached to find the following one.
#pragma once

#include <cstdint>

#include "geometry_core/it_NbfNbcPoint.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Decides whether the step from (curQ, curS) to (candQ, candS) was too long:
/// *step := a shorter parameter step to retry with, 1e-4 to step off a pair
/// already on the surface, or -1 when the step stands. curveMove is |candQ - curQ|.
/// Reported under "st_CalcNextNbcParamStep". Status: 0; 20 bfVecPointToInfLine;
/// 38 a chord shorter than adTol[1] ("bfVecNrm"); 40 nwIsShortCurve2.
int st_CalcNextNbcParamStep(const double adTol[2], const NW_CURVE* curve, int32_t found,
                            double bestDistance, const NBF_POINT* candS, const NBC_POINT* candQ,
                            const NBF_NBC_POSITION* candPos, double curveMove,
                            const NBF_POINT* curS, const NBC_POINT* curQ,
                            const NBF_NBC_POSITION* curPos, double* step);

/// Marches the curve from tStart towards tEnd with a surface point starting at
/// uvStart and kept in uvBox {u min, v min, u max, v max} (the minimum and the
/// maximum point), and stops at the first place where the pair comes within
/// adTol[0] or the curve crosses the surface, refined by Newton steps. With
/// touchDist above adTol[1] and a start that close to the surface, that
/// contact is not reported again: the march must first leave it by more than
/// touchDist. Outputs may be null and are written only on success: *found 1
/// when a pair was found; *tReached the largest parameter marched (≥ tStart);
/// uv, surfacePoint (the first three of four doubles), *t and curvePoint the
/// found pair, untouched when nothing was found.
/// Status: 0; -1 the iteration limit was reached; otherwise the failing step,
/// pushed under "itFindNbfNbcNextPoint" with the callee's name: 1 ac_GetNbcOrder,
/// 2 ac_GetNbcRational, 3 ac_GetNbfOrder, 4 ac_GetNbfRational, 10 nwGetIs,
/// 11/50 st_GetNbcSampleParamStep, 12/51 st_GetNbfSampleParamStep,
/// 13 st_CalcNbcPoint, 14 st_CalcNbfPoint, 15/40 st_EvalNbfNbcPointPosition,
/// 20 st_CalcPlaneLineIntPoint, 31 st_CalcNextPointCandidateData,
/// 41/43 st_IsShortCurveWithParamCache, 42 nfSfPrp1, 44 st_CalcNextNbcParamStep,
/// 101/102 st_SearchIntPntByNewtonRaphson; 1 also for a null input.
int itFindNbfNbcNextPoint(const double adTol[2], double touchDist, NF_SURFACE* surface,
                          const double uvStart[2], const double uvBox[4], const NW_CURVE* curve,
                          double tStart, double tEnd, int32_t iterLimit, double* tReached,
                          int32_t* found, double uv[2], double surfacePoint[4], double* t,
                          double curvePoint[3]);
