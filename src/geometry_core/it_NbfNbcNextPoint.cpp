#include "geometry_core/it_NbfNbcNextPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/it_SampleStep.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"

namespace it_NbfNbcNextPoint_cpp {

using bf_Vec3_h::Dot;

constexpr const char* kName = "itFindNbfNbcNextPoint";
constexpr const char* kStepName = "st_CalcNextNbcParamStep";
/// Parameter step that moves a pair off a point already on the surface, and the
/// cap of the first outer step, so a march never jumps past a nearby second
/// contact right after its start.
constexpr double kSmallStep = 1e-4;
/// Two unit vectors from surface to curve point that agree this well (dot
/// product, 60 degrees) show the same side of the surface across an offset sign
/// change only when the points are far apart; a real crossing falls below it.
constexpr double kSameSideCosine = 0.5;
/// Offsets (model length) beyond which a pair is too far off the surface for a
/// Newton check, and beyond which an intersection behind the curve point is
/// not worth remembering.
constexpr double kFarOffset = 10.0;
/// A curve tangent within this of the tangent plane (dot with the unit normal)
/// runs along the surface while touching it.
constexpr double kTangentialDot = 1e-4;
/// The largest subdivision of one curve step to fit the surface window.
constexpr int kMaxStepDivision = 10;
/// Share of the coincidence tolerance below which the best pair is not refined.
constexpr double kRefinedShare = 0.1;

double st_Chord(const NBC_POINT& a, const NBC_POINT& b) {
  return gm_CalcPointDistance(a.point, b.point);
}

/// The finishing kinds of the retry-step decision.
struct StepDecision {
  const double* adTol;
  const NW_CURVE* curve;
  const NBC_POINT* curQ;
  const NBC_POINT* candQ;
  double curDistance;
  double dt;
  double proposal = -1.0;

  double Keep() const { return curDistance < adTol[1] ? kSmallStep : -1.0; }
  double Halve() const { return proposal > adTol[1] ? proposal : dt / 2.0; }
  /// Keeps a step whose curve piece is shorter than o, else halves it.
  int ShortCheck(double o, double* step) const {
    if (o <= adTol[1]) {
      *step = Halve();
      return 0;
    }
    int32_t isShort = 0;
    if (nwIsShortCurve2(adTol, o, curve, 0, curQ->t, candQ->t, 0, &isShort, nullptr, nullptr) != 0) {
      return erPushCode(kStepName, 40, "nwIsShortCurve");
    }
    *step = isShort != 0 ? Keep() : Halve();
    return 0;
  }
};

/// An offset sign change between far points that does not look like a crossing
/// (either point near its foot, or the two surface-to-curve directions apart).
bool st_SignChangeNeedsHalving(const double adTol[2], const NBF_POINT& candS,
                               const NBC_POINT& candQ, const NBF_NBC_POSITION& candPos,
                               const NBF_POINT& curS, const NBC_POINT& curQ,
                               const NBF_NBC_POSITION& curPos) {
  if (candPos.near != 0 || curPos.near != 0) return true;
  double a[3];
  double b[3];
  double ua[3];
  double ub[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = candQ.point[k] - candS.point[k];
    b[k] = curQ.point[k] - curS.point[k];
  }
  if (bfVecUnt(adTol[1], a, ua) != 0 || bfVecUnt(adTol[1], b, ub) != 0) return true;
  return Dot(ua, ub) <= kSameSideCosine;
}

/// Everything the march carries from one step to the next.
struct Pair {
  NBC_POINT q{};
  NBF_POINT s{};
  NBF_NBC_POSITION pos{};
};

class March {
 public:
  March(const double adTol[2], double touchDist, NF_SURFACE* surface, const double uvBox[4],
        const NW_CURVE* curve, double tStart, double tEnd, int32_t iterLimit)
      : adTol_(adTol), c_(adTol[0]), z_(adTol[1]), d_(touchDist), surface_(surface),
        uvBox_(uvBox), curve_(curve), tStart_(tStart), tEnd_(tEnd), iterLimit_(iterLimit) {}

  int Run(const double uvStart[2]);

  bool found() const { return found_; }
  bool hasBest() const { return hasBest_; }
  double tReached() const { return tReached_; }
  const Pair& best() const { return best_; }
  bool limitReached() const { return steps_ >= iterLimit_; }

 private:
  enum class Next { kAdvance, kNewtonContinue, kNewtonStop, kFinish };

  int Setup(const double uvStart[2]);
  int LineCandidate(bool first, double dt);
  int InnerSteps(double dt, Next* next);
  int NewtonCheck(bool first, bool cont, Next* next);
  int Advance(Next* next);
  int Finish();
  int Evaluate(double t, const double uv[2], Pair* pair) const;
  void MakeBest(const Pair& pair) {
    best_ = pair;
    hasBest_ = true;
    bestDistance_ = pair.pos.distance;
  }
  void Window(double window[4]) const;

  const double* adTol_;
  double c_, z_, d_;
  NF_SURFACE* surface_;
  const double* uvBox_;
  const NW_CURVE* curve_;
  double tStart_, tEnd_;
  int32_t iterLimit_;

  int32_t divC_ = 0;
  int32_t divS_[2] = {0, 0};
  int32_t endSpan_ = -1;
  int32_t spanC_ = -1;
  int32_t spansS_[2] = {-1, -1};
  double dtC_ = 0.0;
  double duv_[2] = {0.0, 0.0};

  Pair cur_, cand_, best_;
  bool hasBest_ = false;
  bool found_ = false;
  bool touching_ = false;
  double bestDistance_ = 0.0;
  double cache_ = 0.0;
  double smallest_ = kSmallStep;
  double tReached_ = 0.0;
  int32_t steps_ = 0;

  // The tangent-line candidate of this outer step and the parameter kept for the Newton check.
  double lineT_ = 0.0;
  double lineUv_[2] = {0.0, 0.0};
  double newtonT_ = std::numeric_limits<double>::quiet_NaN();
};

int March::Evaluate(double t, const double uv[2], Pair* pair) const {
  if (st_CalcNbcPoint(adTol_, curve_, t, &pair->q) != 0) return erPushCode(kName, 13, "st_CalcNbcPoint");
  if (st_CalcNbfPoint(adTol_, surface_, uv, &pair->s) != 0) {
    return erPushCode(kName, 14, "st_CalcNbfPoint");
  }
  if (st_EvalNbfNbcPointPosition(adTol_, &pair->s, &pair->q, &pair->pos.side, &pair->pos.distance,
                                 &pair->pos.offset, &pair->pos.near) != 0) {
    return erPushCode(kName, 15, "st_EvalNbfNbcPointPosition");
  }
  return 0;
}

int March::Setup(const double uvStart[2]) {
  int32_t rational = 0;
  if (ac_GetNbcOrder(curve_, &divC_) != 0) return erPushCode(kName, 1, "ac_GetNbcOrder");
  if (ac_GetNbcRational(curve_, &rational) != 0) return erPushCode(kName, 2, "ac_GetNbcRational");
  if (rational != 0) divC_ *= 2;
  for (int32_t k = 0; k < 2; ++k) {
    if (ac_GetNbfOrder(surface_, k, &divS_[k]) != 0) return erPushCode(kName, 3, "ac_GetNbfOrder");
    if (ac_GetNbfRational(surface_, k, &rational) != 0) {
      return erPushCode(kName, 4, "ac_GetNbfRational");
    }
    if (rational != 0) divS_[k] *= 2;
  }
  if (nwGetIs(adTol_, tEnd_, &endSpan_, curve_) != 0) return erPushCode(kName, 10, "nwGetIs");
  if (st_GetNbcSampleParamStep(adTol_, curve_, divC_, tStart_, &spanC_, &dtC_) != 0) {
    return erPushCode(kName, 11, "st_GetNbcSampleParamStep");
  }
  if (st_GetNbfSampleParamStep(adTol_, surface_, divS_, uvStart, spansS_, duv_) != 0) {
    return erPushCode(kName, 12, "st_GetNbfSampleParamStep");
  }
  if (const int rc = Evaluate(tStart_, uvStart, &cur_); rc != 0) return rc;
  bestDistance_ = c_;
  cache_ = tEnd_;
  tReached_ = tStart_;
  if (d_ > z_) {
    touching_ = cur_.pos.distance < d_;
  } else if (cur_.pos.distance < c_) {
    MakeBest(cur_);
    found_ = true;
  }
  return 0;
}

void March::Window(double window[4]) const {
  for (int k = 0; k < 2; ++k) {
    window[k] = std::clamp(cur_.s.uv[k] - duv_[k], uvBox_[k], uvBox_[k + 2]);
    window[k + 2] = std::clamp(cur_.s.uv[k] + duv_[k], uvBox_[k], uvBox_[k + 2]);
  }
}

int March::LineCandidate(bool first, double dt) {
  double t = 0.0;
  double uv[2] = {cur_.s.uv[0], cur_.s.uv[1]};
  const int rc = st_CalcPlaneLineIntPoint(adTol_, &cur_.q, &cur_.s, true, &t, uv);
  if (rc > 0) return erPushCode(kName, 20, "st_CalcPlaneLineIntPoint");
  // Without a line candidate the step runs to its limit along the tangent plane.
  lineT_ = tEnd_ + 1.0;
  lineUv_[0] = cur_.s.uv[0];
  lineUv_[1] = cur_.s.uv[1];
  newtonT_ = std::numeric_limits<double>::quiet_NaN();
  if (rc == 0) {
    lineT_ = t;
    lineUv_[0] = uv[0];
    lineUv_[1] = uv[1];
    newtonT_ = t;
  } else if (rc == -3) {
    const bool behindStart = t < tStart_ + c_;
    const bool farAndLong = !first && std::fabs(cur_.pos.offset) > kFarOffset && dt > smallest_ + z_;
    if (!behindStart && !farAndLong) newtonT_ = t;
  }
  return 0;
}

int March::InnerSteps(double dt, Next* next) {
  double window[4];
  Window(window);
  for (;;) {
    const double h = 0.5 * std::min(std::hypot(cur_.s.du[0], cur_.s.du[1], cur_.s.du[2]) * duv_[0],
                                    std::hypot(cur_.s.dv[0], cur_.s.dv[1], cur_.s.dv[2]) * duv_[1]);
    const double spatial = cur_.q.derivativeLength * dt;
    if (c_ < h && spatial > h + z_) {
      dt /= std::min(std::floor(spatial / h) + 1.0, static_cast<double>(kMaxStepDivision));
    }
    double curveMove = 0.0;
    double surfaceMove = 0.0;
    if (st_CalcNextPointCandidateData(adTol_, curve_, tStart_, tEnd_, surface_, uvBox_, window,
                                      &cur_.q, &cur_.s, lineT_, lineUv_, dt, &cache_, &cand_.q,
                                      &cand_.s, &cand_.pos, &curveMove, &surfaceMove) != 0) {
      return erPushCode(kName, 31, "st_CalcNextPointCandidateData");
    }
    if (cur_.pos.near == 0 && curveMove > c_ && surfaceMove > c_ &&
        gm_CalcPointDistance(cand_.s.point, cur_.q.point) < cur_.pos.distance) {
      // The surface moved under the old curve point: judge that point against it.
      NBF_NBC_POSITION again{};
      if (st_EvalNbfNbcPointPosition(adTol_, &cand_.s, &cur_.q, &again.side, &again.distance,
                                     &again.offset, &again.near) != 0) {
        return erPushCode(kName, 40, "st_EvalNbfNbcPointPosition");
      }
      if (again.side != cand_.pos.side || again.offset * cand_.pos.offset < -z_ ||
          again.near != cand_.pos.near) {
        cand_.q = cur_.q;
        cand_.pos = again;
        break;
      }
    }
    tReached_ = std::max(tReached_, cand_.q.t);
    if (curveMove <= c_ && cand_.q.t < cache_) {
      int32_t isShort = 0;
      if (st_IsShortCurveWithParamCache(adTol_, curve_, tStart_, cand_.q.t, &cache_, &isShort) != 0) {
        return erPushCode(kName, 41, "st_IsShortCurveWithParamCache");
      }
      if (isShort != 0) break;
    }
    if (touching_ && cand_.pos.distance <= d_) break;
    if (cand_.pos.distance < bestDistance_) {
      MakeBest(cand_);
      found_ = true;
      if (cand_.pos.side == 0) {
        *next = Next::kNewtonStop;
        return 0;
      }
    }
    const bool leavingAgain = cand_.pos.side == -1 && cur_.pos.side == -1 && hasBest_;
    if (!leavingAgain && touching_ && cur_.pos.distance <= d_ && d_ < cand_.pos.distance &&
        std::fabs(Dot(cur_.q.derivative, cur_.s.normal)) <= kTangentialDot) {
      double distance = 0.0;
      if (nfSfPrp1(surface_, cand_.q.point, cand_.s.uv[0], cand_.s.uv[1], nullptr, nullptr, nullptr,
                   &distance, nullptr) > 0) {
        return erPushCode(kName, 42, "nfSfPrp1");
      }
      if (distance > d_) {
        int32_t isShort = 0;
        if (cache_ > cur_.q.t &&
            st_IsShortCurveWithParamCache(adTol_, curve_, tStart_, cur_.q.t, &cache_, &isShort) != 0) {
          return erPushCode(kName, 43, "st_IsShortCurveWithParamCache");
        }
        if (isShort == 0) {
          MakeBest(cur_);
          found_ = true;
          *next = Next::kNewtonStop;
          return 0;
        }
      }
    }
    double retry = -1.0;
    if (st_CalcNextNbcParamStep(adTol_, curve_, found_ ? 1 : 0, bestDistance_, &cand_.s, &cand_.q,
                                &cand_.pos, curveMove, &cur_.s, &cur_.q, &cur_.pos, &retry) != 0) {
      return erPushCode(kName, 44, "st_CalcNextNbcParamStep");
    }
    if (cur_.pos.distance < z_ && cand_.q.t < cur_.q.t + z_ + kSmallStep) {
      cur_.q = cand_.q;
      cur_.pos = cand_.pos;
    }
    if (retry > z_ && dt > retry + z_) {
      dt = retry;
      Window(window);
      continue;
    }
    if (curveMove < c_ && surfaceMove < c_) {
      *next = Next::kNewtonStop;
      return 0;
    }
    break;
  }
  // The sign test.
  const bool crossed = cur_.pos.offset * cand_.pos.offset < 0.0;
  *next = crossed || std::fabs(cand_.pos.offset) < kFarOffset ? Next::kNewtonContinue : Next::kAdvance;
  return 0;
}

int March::NewtonCheck(bool first, bool cont, Next* next) {
  *next = cont ? Next::kAdvance : Next::kFinish;
  const bool wanted = newtonT_ > tStart_ && newtonT_ < tEnd_ + c_ && !first &&
                      cand_.pos.distance > c_ && bestDistance_ > kRefinedShare * c_;
  if (!wanted) return 0;
  double window[4];
  Window(window);
  Pair start = cand_;
  Pair result;
  const int rc = st_SearchIntPntByNewtonRaphson(adTol_, iterLimit_, curve_, tStart_, tEnd_, surface_,
                                                uvBox_, window, &start.q, &start.s, tStart_,
                                                &result.q, &result.s, &result.pos);
  if (rc > 0) return erPushCode(kName, 101, "st_SearchIntPntByNewtonRaphson");
  const bool counts = result.q.t > tStart_ + smallest_ && result.pos.distance < bestDistance_ &&
                      result.pos.distance < c_ && (rc == 0 || std::fabs(result.pos.offset) < c_);
  if (counts) {
    MakeBest(result);
    found_ = true;
    *next = Next::kFinish;
    return 0;
  }
  if (rc == -1) {
    erClear();
    Pair reached;
    if (const int erc = Evaluate(tReached_, result.s.uv, &reached); erc != 0) return erc;
    if (reached.pos.distance < bestDistance_) {
      // Closest so far, yet not a meeting: found keeps its value.
      best_ = reached;
      hasBest_ = true;
      bestDistance_ = reached.pos.distance;
      cand_ = reached;
    }
  }
  return 0;
}

int March::Advance(Next* next) {
  *next = Next::kFinish;
  if (tEnd_ < cur_.q.t + z_) return 0;
  if (spanC_ != endSpan_ &&
      st_GetNbcSampleParamStep(adTol_, curve_, divC_, cand_.q.t, &spanC_, &dtC_) > 0) {
    return erPushCode(kName, 50, "st_GetNbcSampleParamStep");
  }
  if (st_GetNbfSampleParamStep(adTol_, surface_, divS_, cand_.s.uv, spansS_, duv_) > 0) {
    return erPushCode(kName, 51, "st_GetNbfSampleParamStep");
  }
  cur_ = cand_;
  touching_ = touching_ && cand_.pos.distance <= d_;
  ++steps_;
  if (steps_ < iterLimit_) *next = Next::kAdvance;
  return 0;
}

int March::Finish() {
  if (!found_ || !(bestDistance_ < c_ - z_)) return 0;
  const double window[4] = {uvBox_[0], uvBox_[1], uvBox_[2], uvBox_[3]};
  Pair start = best_;
  Pair result;
  const int rc = st_SearchIntPntByNewtonRaphson(adTol_, iterLimit_, curve_, tStart_, tEnd_, surface_,
                                                uvBox_, window, &start.q, &start.s, tStart_,
                                                &result.q, &result.s, &result.pos);
  if (rc > 0) return erPushCode(kName, 102, "st_SearchIntPntByNewtonRaphson");
  if (rc < 0) erClear();
  if (result.q.t > tStart_ + smallest_ && result.pos.distance < bestDistance_) {
    MakeBest(result);
    tReached_ = std::max(tReached_, result.q.t);
  }
  return 0;
}

int March::Run(const double uvStart[2]) {
  if (const int rc = Setup(uvStart); rc != 0) return rc;
  if (iterLimit_ < 1) return Finish();
  for (bool first = true;; first = false) {
    const double dt = first ? std::min(kSmallStep, dtC_) : dtC_;
    smallest_ = std::min(dt, smallest_);
    if (const int rc = LineCandidate(first, dt); rc != 0) return rc;
    Next next = Next::kAdvance;
    if (const int rc = InnerSteps(dt, &next); rc != 0) return rc;
    if (next == Next::kNewtonContinue || next == Next::kNewtonStop) {
      if (const int rc = NewtonCheck(first, next == Next::kNewtonContinue, &next); rc != 0) return rc;
    }
    if (next == Next::kAdvance) {
      if (const int rc = Advance(&next); rc != 0) return rc;
    }
    if (next == Next::kFinish) break;
  }
  return Finish();
}

}  // namespace it_NbfNbcNextPoint_cpp

int st_CalcNextNbcParamStep(const double adTol[2], const NW_CURVE* curve, int32_t found,
                            double bestDistance, const NBF_POINT* candS, const NBC_POINT* candQ,
                            const NBF_NBC_POSITION* candPos, double curveMove,
                            const NBF_POINT* curS, const NBC_POINT* curQ,
                            const NBF_NBC_POSITION* curPos, double* step) {
  using namespace it_NbfNbcNextPoint_cpp;
  const double z = adTol[1];
  const double c = adTol[0];
  StepDecision decide{adTol, curve, curQ, candQ, curPos->distance, candQ->t - curQ->t};
  const double chord = st_Chord(*curQ, *candQ);
  *step = decide.Keep();
  if (decide.dt < z) return 0;
  if (candPos->offset * curPos->offset < 0.0 && std::fabs(candPos->offset) > z &&
      std::fabs(curPos->offset) > z && candPos->distance >= c && chord >= candPos->distance &&
      st_SignChangeNeedsHalving(adTol, *candS, *candQ, *candPos, *curS, *curQ, *curPos)) {
    *step = decide.Halve();
    return 0;
  }
  if (candPos->side == -1) {
    if (found != 0) return curPos->side == -1 ? 0 : decide.ShortCheck(c, step);
    if (candPos->distance < c) return 0;
    const double curOffset = std::fabs(curPos->offset);
    if (curPos->side == 1 || (curPos->side == 0 && curOffset <= bestDistance)) {
      if (curveMove > bestDistance) {
        *step = decide.Halve();
        return 0;
      }
      if (2.0 * curveMove > bestDistance) return decide.ShortCheck(std::max(c, bestDistance), step);
      return 0;
    }
    if (curPos->side == 0 || curOffset >= c) return 0;
    // Leaving the surface from close by: the chord may have passed through it.
    double chordVec[3];
    for (int k = 0; k < 3; ++k) chordVec[k] = candQ->point[k] - curQ->point[k];
    double u = 0.0;
    double footDistance = 0.0;
    if (bfVecPointToInfLine(z, curS->point, curQ->point, chordVec, &u, &footDistance, nullptr) != 0) {
      return erPushCode(kStepName, 20, "bfVecPointToInfLine");
    }
    const double reach = std::max(c, 0.5 * std::min(curPos->distance, candPos->distance));
    if (u > 0.0 && u < 1.0 && footDistance < reach) {
      decide.proposal = u * decide.dt;
      return decide.ShortCheck(c, step);
    }
    return 0;
  }
  if (candPos->side == 0 && curPos->side == 0 && std::fabs(curPos->offset) <= bestDistance &&
      curveMove > c) {
    double chordVec[3];
    double unit[3];
    for (int k = 0; k < 3; ++k) chordVec[k] = candQ->point[k] - curQ->point[k];
    const double length = bfVecNrm(z, chordVec, unit);
    if (length < z || length == 0.0) return erPushCode(kStepName, 38, "bfVecNrm");
    double rel[3];
    for (int k = 0; k < 3; ++k) rel[k] = candS->point[k] - curQ->point[k];
    const double along = Dot(rel, unit);
    if (along > c && along < chord - c) *step = decide.Halve();
  }
  return 0;
}

int itFindNbfNbcNextPoint(const double adTol[2], double touchDist, NF_SURFACE* surface,
                          const double uvStart[2], const double uvBox[4], const NW_CURVE* curve,
                          double tStart, double tEnd, int32_t iterLimit, double* tReached,
                          int32_t* found, double uv[2], double surfacePoint[4], double* t,
                          double curvePoint[3]) {
  using namespace it_NbfNbcNextPoint_cpp;
  if (adTol == nullptr || surface == nullptr || uvStart == nullptr || uvBox == nullptr ||
      curve == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  March march(adTol, touchDist, surface, uvBox, curve, tStart, tEnd, iterLimit);
  if (const int rc = march.Run(uvStart); rc != 0) return rc;
  if (found != nullptr) *found = march.found() ? 1 : 0;
  if (tReached != nullptr) *tReached = march.tReached();
  if (march.found() && march.hasBest()) {
    const Pair& best = march.best();
    if (uv != nullptr) std::copy(best.s.uv, best.s.uv + 2, uv);
    if (surfacePoint != nullptr) std::copy(best.s.point, best.s.point + 3, surfacePoint);
    if (t != nullptr) *t = best.q.t;
    if (curvePoint != nullptr) std::copy(best.q.point, best.q.point + 3, curvePoint);
  }
  return march.limitReached() ? -1 : 0;
}
