#include "geometry_core/it_NbfNbcPoint.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/it_SampleStep.h"
#include "geometry_core/nw_CurveEval.h"

namespace it_NbfNbcPoint_cpp {

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;

/// cos 45°: an offset within 45 degrees of the normal puts S near Q's foot.
constexpr double kNearCosine = 0.70710678;
/// The Newton search has converged when both points move less than this share
/// of the coincidence tolerance.
constexpr double kConvergedShare = 0.1;

void st_Sub(const double a[3], const double b[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}

/// The (u, v) step of d along derivative k alone (the other step 0).
int st_StepAlongOne(const double adTol[2], const double d[3], const double* derivative,
                    double length, double* step) {
  constexpr const char* kName = "st_ProjectPointToPlane";
  if (adTol[1] > length) return erPushCode(kName, 12, "adUvLen[iUvDir] < adTol[1]");
  const double unit[3] = {derivative[0] / length, derivative[1] / length, derivative[2] / length};
  const double origin[3] = {0.0, 0.0, 0.0};
  double x = 0.0;
  if (const int rc = bfVecPointToInfLine(adTol[1], d, origin, unit, &x, nullptr, nullptr); rc != 0) {
    return erPushCode(kName, rc, "bfVecPointToInfLine");
  }
  *step = x / length;
  return 0;
}

/// Marks direction k of value against one box: 1 on its minimum, 2 on its
/// maximum (within z); -1 beyond a bound by more than z; 0 inside.
int st_BoundaryMark(double value, double lo, double hi, double z) {
  if (value < lo - z || value > hi + z) return -1;
  if (std::fabs(value - lo) <= z) return 1;
  if (std::fabs(value - hi) <= z) return 2;
  return 0;
}

/// True when in some direction a and b lie on the same boundary of the box.
bool st_OnSameBoundary(const double a[2], const double b[2], const double box[4], double z) {
  int ma[2];
  int mb[2];
  for (int k = 0; k < 2; ++k) {
    ma[k] = st_BoundaryMark(a[k], box[k], box[k + 2], z);
    mb[k] = st_BoundaryMark(b[k], box[k], box[k + 2], z);
  }
  // A point beyond the box by more than z counts as on no boundary at all.
  if (ma[0] < 0 || ma[1] < 0 || mb[0] < 0 || mb[1] < 0) return false;
  for (int k = 0; k < 2; ++k) {
    if (ma[k] != 0 && ma[k] == mb[k]) return true;
  }
  return false;
}

}  // namespace it_NbfNbcPoint_cpp

int st_EvalNbfNbcPointPosition(const double adTol[2], const NBF_POINT* S, const NBC_POINT* Q,
                               int32_t* side, double* distance, double* offset, int32_t* near) {
  using namespace it_NbfNbcPoint_cpp;
  if (adTol == nullptr || S == nullptr || Q == nullptr) {
    return erPushCode("st_EvalNbfNbcPointPosition", 1, "NULL input");
  }
  const double z = adTol[1];
  double d[3];
  st_Sub(Q->point, S->point, d);
  const double off = Dot(d, S->normal);
  int32_t s = 0;
  if (Q->derivativeLength > z) {
    const double c = Dot(S->normal, Q->tangent);
    if (std::fabs(off) > z) {
      const double sign = off < 0.0 ? -1.0 : 1.0;
      if (sign * c > z) {
        s = -1;
      } else if (sign * c < -z) {
        s = 1;
      }
    } else {
      s = std::fabs(c) < z ? 0 : -1;
    }
  }
  const double dist = std::hypot(d[0], d[1], d[2]);
  if (side != nullptr) *side = s;
  if (distance != nullptr) *distance = dist;
  if (offset != nullptr) *offset = off;
  if (near != nullptr) {
    *near = (dist < adTol[0] || std::fabs(off) / dist > kNearCosine) ? 1 : 0;
  }
  return 0;
}

int st_ProjectPointToPlane(const double adTol[2], const double P[3], const NBF_POINT* S,
                           double uv[2]) {
  using namespace it_NbfNbcPoint_cpp;
  if (adTol == nullptr || P == nullptr || S == nullptr || uv == nullptr) {
    return erPushCode("st_ProjectPointToPlane", 1, "NULL input");
  }
  const double z = adTol[1];
  double d[3];
  st_Sub(P, S->point, d);
  const double adUvLen[2] = {std::hypot(S->du[0], S->du[1], S->du[2]),
                             std::hypot(S->dv[0], S->dv[1], S->dv[2])};
  int direction = -1;
  double step[2] = {0.0, 0.0};
  if (adUvLen[0] < z) {
    direction = 1;
  } else if (adUvLen[1] < z) {
    direction = 0;
  } else {
    double cross[3];
    double unit[3];
    Cross(S->du, S->dv, cross);
    const double uu = adUvLen[0] * adUvLen[0];
    const double vv = adUvLen[1] * adUvLen[1];
    const double uvDot = Dot(S->du, S->dv);
    const double gram = uu * vv - uvDot * uvDot;
    if (bfVecUnt(z, cross, unit) != 0 || std::fabs(gram) < z) {
      direction = adUvLen[1] > adUvLen[0] ? 1 : 0;
    } else {
      const double du = Dot(d, S->du);
      const double dv = Dot(d, S->dv);
      step[0] = (du * vv - dv * uvDot) / gram;
      step[1] = (dv * uu - du * uvDot) / gram;
    }
  }
  if (direction >= 0) {
    const double* derivative = direction == 0 ? S->du : S->dv;
    if (const int rc = st_StepAlongOne(adTol, d, derivative, adUvLen[direction], &step[direction]);
        rc != 0) {
      return rc == 12 ? 12 : 13;
    }
  }
  uv[0] = S->uv[0] + step[0];
  uv[1] = S->uv[1] + step[1];
  return 0;
}

int st_ProjectNbcPointToPlane(const double adTol[2], const NW_CURVE* curve, double t,
                              const NBF_POINT* S, double uv[2]) {
  constexpr const char* kName = "st_ProjectNbcPointToPlane";
  double point[3];
  if (nwGtPtVc(adTol, 0, t, curve, point, nullptr, nullptr) != 0) {
    return erPushCode(kName, 1, "nwGtPtVc");
  }
  if (st_ProjectPointToPlane(adTol, point, S, uv) != 0) {
    return erPushCode(kName, 2, "st_ProjectPointToPlane");
  }
  return 0;
}

int st_CalcPlaneLineIntPoint(const double adTol[2], const NBC_POINT* Q, const NBF_POINT* S,
                             bool marching, double* tNext, double uv[2]) {
  using namespace it_NbfNbcPoint_cpp;
  constexpr const char* kName = "st_CalcPlaneLineIntPoint";
  if (adTol == nullptr || Q == nullptr || S == nullptr || tNext == nullptr || uv == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  const double z = adTol[1];
  if (Q->derivativeLength < z) return -1;
  double d[3];
  st_Sub(Q->point, S->point, d);
  const double a = Dot(d, S->normal);
  const double c = Dot(S->normal, Q->tangent);
  if (std::fabs(c) < z) return -1;
  if (marching && std::fabs(a) < z) return -2;
  const double s = -a / c;
  const double x[3] = {Q->point[0] + s * Q->tangent[0], Q->point[1] + s * Q->tangent[1],
                       Q->point[2] + s * Q->tangent[2]};
  if (st_ProjectPointToPlane(adTol, x, S, uv) != 0) {
    return erPushCode(kName, 20, "st_ProjectPointToPlane");
  }
  *tNext = Q->t + s / Q->derivativeLength;
  return marching && s < z ? -3 : 0;
}

int st_CalcParametersWithinUvBox(const double adTol[2], const double outerBox[4],
                                 const NW_CURVE* curve, double t0, double* cache,
                                 const double window[4], const NBF_POINT* S, const double uv[2],
                                 double t, double tCand, double outUv[2], double* outT) {
  using namespace it_NbfNbcPoint_cpp;
  constexpr const char* kName = "st_CalcParametersWithinUvBox";
  const double z = adTol[1];
  const double* prev = S->uv;
  outUv[0] = uv[0];
  outUv[1] = uv[1];
  *outT = tCand;
  bool marked[2] = {false, false};
  double clipped[2];
  for (int k = 0; k < 2; ++k) {
    marked[k] = uv[k] < window[k] || uv[k] > window[k + 2];
    clipped[k] = std::clamp(uv[k], window[k], window[k + 2]);
  }
  if (!marked[0] && !marked[1]) return -1;
  double ratio[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    if (!marked[k]) continue;
    if (prev[k] < window[k] - z || prev[k] > window[k + 2] + z) {
      erPush(kName, 10 + k, "adPrevUv is out of range.");
      return 10;
    }
    const double delta = uv[k] - prev[k];
    if (std::fabs(delta) < z) {
      marked[k] = false;
      continue;
    }
    ratio[k] = (clipped[k] - prev[k]) / delta;
    if (ratio[k] < z || ratio[k] > 1.0) marked[k] = false;
  }
  if (!marked[0] && !marked[1]) {
    outUv[0] = clipped[0];
    outUv[1] = clipped[1];
    return 0;
  }
  // The direction that reaches the window first is clipped, the other follows.
  int clip = marked[0] ? 0 : 1;
  if (marked[0] && marked[1]) clip = ratio[0] < ratio[1] ? 0 : 1;
  const int follow = 1 - clip;
  const double r = ratio[clip];
  double next[2];
  next[clip] = clipped[clip];
  next[follow] = std::clamp(prev[follow] + r * (uv[follow] - prev[follow]), window[follow],
                            window[follow + 2]);
  const double tShort = t + r * (tCand - t);
  int32_t isShort = 0;
  if (st_IsShortCurveWithParamCache(adTol, curve, t0, tShort, cache, &isShort) != 0) {
    return erPushCode(kName, 32, "st_IsShortCurveWithParamCache");
  }
  outUv[0] = next[0];
  outUv[1] = next[1];
  if (isShort == 0 && !st_OnSameBoundary(next, prev, outerBox, z)) *outT = tShort;
  return 0;
}

int st_CalcNextPointCandidateData(const double adTol[2], const NW_CURVE* curve, double t0,
                                  double t1, const NF_SURFACE* surface, const double outerBox[4],
                                  const double window[4], const NBC_POINT* Q, const NBF_POINT* S,
                                  double tCand, const double uvCand[2], double dt, double* cache,
                                  NBC_POINT* outQ, NBF_POINT* outS, NBF_NBC_POSITION* outPos,
                                  double* curveMove, double* surfaceMove) {
  constexpr const char* kName = "st_CalcNextPointCandidateData";
  double t = tCand;
  double uv[2] = {uvCand[0], uvCand[1]};
  const double limit = std::min(t1, Q->t + dt);
  if (t > limit) {
    t = limit;
    if (st_ProjectNbcPointToPlane(adTol, curve, limit, S, uv) != 0) {
      return erPushCode(kName, 10, "st_ProjectNbcPointToPlane");
    }
  }
  double clippedUv[2];
  double clippedT = t;
  const int rc = st_CalcParametersWithinUvBox(adTol, outerBox, curve, t0, cache, window, S, uv,
                                              Q->t, t, clippedUv, &clippedT);
  if (rc > 0) return erPushCode(kName, 11, "st_CalcParametersWithinUvBox");
  if (rc == 0) {
    uv[0] = clippedUv[0];
    uv[1] = clippedUv[1];
    t = clippedT;
  }
  if (st_CalcNbcPoint(adTol, curve, t, outQ) != 0) return erPushCode(kName, 12, "st_CalcNbcPoint");
  if (st_CalcNbfPoint(adTol, surface, uv, outS) != 0) {
    return erPushCode(kName, 13, "st_CalcNbfPoint");
  }
  if (st_EvalNbfNbcPointPosition(adTol, outS, outQ, &outPos->side, &outPos->distance,
                                 &outPos->offset, &outPos->near) != 0) {
    return erPushCode(kName, 14, "st_EvalNbfNbcPointPosition");
  }
  *curveMove = gm_CalcPointDistance(Q->point, outQ->point);
  *surfaceMove = gm_CalcPointDistance(S->point, outS->point);
  return 0;
}

int st_SearchIntPntByNewtonRaphson(const double adTol[2], int32_t n, const NW_CURVE* curve,
                                   double t0, double t1, const NF_SURFACE* surface,
                                   const double outerBox[4], const double window[4],
                                   NBC_POINT* Q, NBF_POINT* S, double tFloor, NBC_POINT* outQ,
                                   NBF_POINT* outS, NBF_NBC_POSITION* outPos) {
  using namespace it_NbfNbcPoint_cpp;
  constexpr const char* kName = "st_SearchIntPntByNewtonRaphson";
  double cache = tFloor;
  // With no step taken the answer is the start pair itself.
  *outQ = *Q;
  *outS = *S;
  st_EvalNbfNbcPointPosition(adTol, S, Q, &outPos->side, &outPos->distance, &outPos->offset,
                             &outPos->near);
  for (int32_t i = 0; i < n; ++i) {
    double tNext = t0;
    double uv[2] = {S->uv[0], S->uv[1]};
    const int rc = st_CalcPlaneLineIntPoint(adTol, Q, S, false, &tNext, uv);
    if (rc > 0) return erPushCode(kName, 11, "st_CalcPlaneLineIntPoint");
    if (rc < 0) {
      // No tangent step: try from t0 with the current (u, v), which the floor
      // test below turns into "no progress" unless t0 lies beyond the floor.
      erClear();
      tNext = t0;
      uv[0] = S->uv[0];
      uv[1] = S->uv[1];
    }
    double curveMove = 0.0;
    double surfaceMove = 0.0;
    if (st_CalcNextPointCandidateData(adTol, curve, t0, t1, surface, outerBox, window, Q, S,
                                      std::max(t0, tNext), uv, 1.0, &cache, outQ, outS, outPos,
                                      &curveMove, &surfaceMove) != 0) {
      return erPushCode(kName, 12, "st_CalcNextPointCandidateData");
    }
    if (outQ->t < tFloor + adTol[1]) return -1;
    if (curveMove < kConvergedShare * adTol[0] && surfaceMove < kConvergedShare * adTol[0]) break;
    *Q = *outQ;
    *S = *outS;
  }
  return tFloor > outQ->t ? -1 : 0;
}
