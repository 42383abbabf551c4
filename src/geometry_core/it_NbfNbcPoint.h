// A curve point and the surface point meant to lie under it, moved forward
// together: how the pair lies, the next candidate pair clipped to a (u, v)
// window, and the Newton search along tangent line and tangent plane.
#pragma once

#include <cstdint>

#include "geometry_core/nf_PoleVectors.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_SampleParam.h"

// adTol is the pair {coincident, underflow}. A (u, v) box is {u min, v min,
// u max, v max}. Failures push (own name, code, message) over the callee's entry.

/// How a curve point lies to a surface point.
struct NBF_NBC_POSITION {
  int32_t side;     // -1 the curve moves away from the surface, 1 towards it, 0 neither
  double distance;  // |Q - S|
  double offset;    // (Q - S) · normal
  int32_t near;     // 1 when S is close to the foot of Q
};

/// Side, distance, offset and near flag of Q against S; each output may be null.
/// Status: 0; 1 S or Q null ("NULL input").
int st_EvalNbfNbcPointPosition(const double adTol[2], const NBF_POINT* S, const NBC_POINT* Q,
                               int32_t* side, double* distance, double* offset, int32_t* near);

/// The (u, v) of P projected to first order onto the tangent plane at S.
/// Status: 0; 1 a null argument; 12 the derivative to project along is shorter
/// than adTol[1]; 13 bfVecPointToInfLine.
int st_ProjectPointToPlane(const double adTol[2], const double P[3], const NBF_POINT* S,
                           double uv[2]);

/// The curve point at t projected onto the tangent plane at S.
/// Status: 0; 1 nwGtPtVc; 2 st_ProjectPointToPlane.
int st_ProjectNbcPointToPlane(const double adTol[2], const NW_CURVE* curve, double t,
                              const NBF_POINT* S, double uv[2]);

/// Where Q's tangent line meets S's tangent plane: *tNext is the curve
/// parameter to first order, uv its projection. Status: 0; -1 no tangent or a
/// tangent parallel to the plane; 20 st_ProjectPointToPlane. With marching set
/// also -2 (Q already on the plane) and -3 (the meeting point is not ahead of Q;
/// tNext and uv are still written).
int st_CalcPlaneLineIntPoint(const double adTol[2], const NBC_POINT* Q, const NBF_POINT* S,
                             bool marching, double* tNext, double uv[2]);

/// Clips uv (a step from S.uv) into window and shortens the curve step from t
/// to tCand by the same ratio, unless the piece [t0, t'] is short or S and the
/// clipped point lie on the same boundary of outerBox. Status: 0; -1 uv already
/// inside (outputs = inputs); 10 S.uv outside the window ("adPrevUv is out of
/// range."); 32 st_IsShortCurveWithParamCache.
int st_CalcParametersWithinUvBox(const double adTol[2], const double outerBox[4],
                                 const NW_CURVE* curve, double t0, double* cache,
                                 const double window[4], const NBF_POINT* S, const double uv[2],
                                 double t, double tCand, double outUv[2], double* outT);

/// The next candidate pair from (Q, S) towards (tCand, uvCand), the curve step
/// limited to dt and t1, the surface point kept in window; its position and the
/// distances both points moved. Status: 0; 10 st_ProjectNbcPointToPlane;
/// 11 st_CalcParametersWithinUvBox; 12 st_CalcNbcPoint; 13 st_CalcNbfPoint;
/// 14 st_EvalNbfNbcPointPosition.
int st_CalcNextPointCandidateData(const double adTol[2], const NW_CURVE* curve, double t0,
                                  double t1, const NF_SURFACE* surface, const double outerBox[4],
                                  const double window[4], const NBC_POINT* Q, const NBF_POINT* S,
                                  double tCand, const double uvCand[2], double dt, double* cache,
                                  NBC_POINT* outQ, NBF_POINT* outS, NBF_NBC_POSITION* outPos,
                                  double* curveMove, double* surfaceMove);

/// Newton-Raphson from (Q, S), both updated in place, until both points move
/// less than 0.1·adTol[0] or n steps are done; the result pair in the outputs.
/// Status: 0; -1 no progress beyond tFloor; 11 st_CalcPlaneLineIntPoint;
/// 12 st_CalcNextPointCandidateData.
int st_SearchIntPntByNewtonRaphson(const double adTol[2], int32_t n, const NW_CURVE* curve,
                                   double t0, double t1, const NF_SURFACE* surface,
                                   const double outerBox[4], const double window[4],
                                   NBC_POINT* Q, NBF_POINT* S, double tFloor, NBC_POINT* outQ,
                                   NBF_POINT* outS, NBF_NBC_POSITION* outPos);
