#include "geometry_core/uv_AccuracyCheck.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/uv_CurveSettings.h"
#include "geometry_core/uv_Shared.h"

namespace uv_AccuracyCheck_cpp {

// Nested refinements of one foot-point search at most.
constexpr int32_t kMaxRefinements = 100;
// Control points above which a curve whose segments are mostly discrepant is given up.
constexpr int32_t kLongCurve = 50;

using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;

/// Distinct values of knot[order − 1 .. count].
std::vector<double> Distinct(const double* knot, int32_t order, int32_t count) {
  const double zero = nhGetUnderflowTol();
  std::vector<double> out{knot[order - 1]};
  for (int32_t i = order; i <= count; ++i) {
    if (knot[i] - out.back() > zero) out.push_back(knot[i]);
  }
  return out;
}

struct Samples {
  std::vector<double> t, tau, u, v;
};

int ap_PrepareParameters(const UvPassPointTable* F, int32_t j, const std::vector<double>& uk,
                         const std::vector<double>& vk, const std::vector<double>& tk, Samples* out) {
  constexpr const char* kName = "ap_PrepareParameters";
  const UvPassPoint& a = F->points[j];
  const UvPassPoint& b = F->points[j + 1];
  const auto at = [](double x, const std::vector<double>& k, int32_t* i) {
    return ap_GetIs(x, static_cast<int32_t>(k.size()), k.data(), i);
  };
  int32_t itA = 0, itB = 0, iuA = 0, iuB = 0, ivA = 0, ivB = 0;
  if (at(a.t, tk, &itA) != 0) return erPushCode(kName, 21, "unknown error.");
  if (at(b.t, tk, &itB) != 0) return erPushCode(kName, 22, "unknown error.");
  if (at(a.u, uk, &iuA) != 0 || at(b.u, uk, &iuB) != 0 || at(a.v, vk, &ivA) != 0 || at(b.v, vk, &ivB) != 0) {
    return erPushCode(kName, 11, "error in nfGetIs()");
  }
  const int32_t cu = std::abs(iuB - iuA), cv = std::abs(ivB - ivA), ct = std::abs(itB - itA) - 1;
  const int32_t l = std::max({cu, cv, ct}) * 4 + 3;
  const bool first = j == 0, last = j == F->count - 2;
  if (first && last) return erPushCode(kName, 16, "internal inconsistency");
  const double dt = (b.t - a.t) / (l + 1), dtau = (b.fitParam - a.fitParam) / (l + 1);
  const double du = (b.u - a.u) / (l + 1), dv = (b.v - a.v) / (l + 1);
  const auto push = [&](double t, double tau, double u, double v) {
    out->t.push_back(t);
    out->tau.push_back(tau);
    out->u.push_back(u);
    out->v.push_back(v);
  };
  if (last) push(a.t, a.fitParam, a.u, a.v);
  for (int32_t i = 1; i <= l; ++i) push(a.t + i * dt, a.fitParam + i * dtau, a.u + i * du, a.v + i * dv);
  if (first) push(b.t, b.fitParam, b.u, b.v);
  return 0;
}

int ap_GetPointOnSurface(const NW_CURVE* uv, double tau, const NF_SURFACE* s, double out[3]) {
  double q[3];
  if (nwCvVect(uv, tau, 0, q, nullptr) != 0) return erPushCode("ap_GetPointOnSurface", 1, "error in nwCvVect()");
  const double u = std::clamp(q[0], RangeStart(s, 0), RangeEnd(s, 0));
  const double v = std::clamp(q[1], RangeStart(s, 1), RangeEnd(s, 1));
  if (nfSfVect(s, u, v, 0, out, nullptr, nullptr) != 0) return erPushCode("ap_GetPointOnSurface", 2, "error in nfSfVect()");
  return 0;
}

int ap_IsDiscrepant3DAndUv3D(double tolerance, const NF_SURFACE* s, const NW_CURVE* X, const NW_CURVE* uv,
                             const UvPassPointTable* F, int32_t storedNext, int32_t next, int32_t j,
                             const Samples& smp, int32_t tight, int32_t loose, bool* flag) {
  constexpr const char* kName = "ap_IsDiscrepant3DAndUv3D";
  *flag = false;
  const UvPassPoint& a = F->points[j];
  const UvPassPoint& b = F->points[j + 1];
  if (tolerance < a.dist || tolerance < b.dist || a.poleFlag != 0 || b.poleFlag != 0) return 0;
  const bool first = j == 0, last = j == F->count - 2;
  const std::size_t from = last ? 1 : 0;
  double Qa[3], Qb[3], Pa[3], Pb[3];
  if (ap_GetPointOnSurface(uv, a.fitParam, s, Qa) != 0) return erPushCode(kName, 1, "error in ap_GetPointOnSurface()");
  if (ap_GetPointOnSurface(uv, b.fitParam, s, Qb) != 0) return erPushCode(kName, 2, "error in ap_GetPointOnSurface()");
  if (nwCvVect(X, a.t, 0, Pa, nullptr) != 0) return erPushCode(kName, 4, "error in nwCvVect()");
  if (nwCvVect(X, b.t, 0, Pb, nullptr) != 0) return erPushCode(kName, 5, "error in nwCvVect()");
  double Lu = 0.0, L3 = 0.0;
  double prevQ[3] = {Qa[0], Qa[1], Qa[2]}, prevP[3] = {Pa[0], Pa[1], Pa[2]};
  for (std::size_t i = from; i < smp.tau.size(); ++i) {
    double q[3], p[3];
    if (ap_GetPointOnSurface(uv, smp.tau[i], s, q) != 0) return erPushCode(kName, 3, "error in ap_GetPointOnSurface()");
    if (nwCvVect(X, smp.t[i], 0, p, nullptr) != 0) return erPushCode(kName, 6, "error in nwCvVect()");
    Lu += gm_CalcPointDistance(prevQ, q);
    L3 += gm_CalcPointDistance(prevP, p);
    std::copy(q, q + 3, prevQ);
    std::copy(p, p + 3, prevP);
  }
  if (!first) {
    Lu += gm_CalcPointDistance(prevQ, Qb);
    L3 += gm_CalcPointDistance(prevP, Pb);
  }
  if (first && storedNext == 1 && next == 0) {
    const double gap = gm_CalcPointDistance(Qa, Pa);
    if (gap > nhGetCoincidentTol()) L3 += gap;
  }
  const double small = nhGetSmallTol(), fit = nhGetFitTol();
  const int32_t method = uvGetParamMethod();
  const double r = L3 > 0.0 ? Lu / L3 : 0.0;
  if (loose == 0) {
    if (method == 1 && L3 > tolerance && Lu > small && L3 / Lu > 3.0) *flag = true;
    if (Lu > tolerance && L3 > small && r > (method == 0 && tight != 0 ? 3.0 : 6.0)) *flag = true;
  } else {
    if (method == 1 && L3 > tolerance && Lu > fit && L3 / Lu > 150.0) *flag = true;
    if (Lu > tolerance && L3 > fit && r > 300.0) *flag = true;
  }
  return 0;
}

/// One sample of the image: point Q = S(uv(τ)), cosine between P − Q and the
/// image's tangent, distance. −1 when uv(τ) leaves the surface.
struct Sample {
  double tau = 0.0;
  double Q[3] = {0, 0, 0};
  double d = 0.0;
  double c = 0.0;
};

int ap_EvaluateOnePoint(const double P[3], const NF_SURFACE* s, const NW_CURVE* uv, double tau, Sample* out) {
  constexpr const char* kName = "ap_EvaluateOnePoint";
  double q[3], dq[3];
  if (nwCvVect(uv, tau, 1, q, dq) != 0) return erPushCode(kName, 11, "error in nwCvVect()");
  const double zero = nhGetUnderflowTol();
  for (int dir = 0; dir < 2; ++dir) {
    const double lo = RangeStart(s, dir), hi = RangeEnd(s, dir);
    if (q[dir] < lo - zero || q[dir] > hi + zero) return -1;
    q[dir] = std::clamp(q[dir], lo, hi);
  }
  double Su[3], Sv[3];
  if (nfSfVect(s, q[0], q[1], 3, out->Q, Su, Sv) != 0) return erPushCode(kName, 12, "error in nfSfVect()");
  out->tau = tau;
  const double w[3] = {P[0] - out->Q[0], P[1] - out->Q[1], P[2] - out->Q[2]};
  out->d = std::hypot(w[0], w[1], w[2]);
  const double T[3] = {Su[0] * dq[0] + Sv[0] * dq[1], Su[1] * dq[0] + Sv[1] * dq[1], Su[2] * dq[0] + Sv[2] * dq[1]};
  const double lt = std::hypot(T[0], T[1], T[2]);
  out->c = out->d < zero || lt < zero ? 0.0 : (w[0] * T[0] + w[1] * T[1] + w[2] * T[2]) / (out->d * lt);
  return 0;
}

bool Accept(const Sample& x, double tolerance) { return x.d < tolerance || std::fabs(x.c * x.d) < 0.1 * tolerance; }

void Give(const Sample& x, double foot[3], double* dist) {
  std::copy(x.Q, x.Q + 3, foot);
  *dist = x.d;
}

int ap_RefineNearestPoint(const double P[3], const NF_SURFACE* s, const NW_CURVE* uv, double tolerance, Sample a,
                          Sample b, double foot[3], double* dist, int32_t* counter) {
  constexpr const char* kName = "ap_RefineNearestPoint";
  ++*counter;
  const double zero = nhGetUnderflowTol();
  const double ts = uv->knot[uv->mord - 1], te = uv->knot[uv->ncpnt];
  Sample c;
  Sample lower, upper;
  int kase = 3;
  if (a.c < 0 && b.c < 0) {
    kase = 1;
    if (std::fabs(a.tau - ts) < zero) return Give(a, foot, dist), 0;
    double tc;
    if (b.d - a.d > zero) tc = (a.tau * b.d - a.d * b.tau) / (b.d - a.d);
    else if (a.d + b.d > zero) tc = a.tau - a.d * (b.tau - a.tau) / (a.d + b.d);
    else tc = a.tau - 1000.0 * zero;
    tc = std::max(tc, ts);
    if (const int rc = ap_EvaluateOnePoint(P, s, uv, tc, &c); rc != 0) return rc < 0 ? rc : erPushCode(kName, 11, "error in ap_EvaluateOnePoint()");
    if (Accept(c, tolerance)) return Give(c, foot, dist), 0;
    lower = c;
    upper = a;
  } else if (a.c > 0 && b.c > 0) {
    kase = 2;
    if (std::fabs(b.tau - te) < zero) return Give(b, foot, dist), 0;
    double tc;
    if (a.d - b.d > zero) tc = (a.d * b.tau - a.tau * b.d) / (a.d - b.d);
    else if (a.d + b.d > zero) tc = b.tau + b.d * (b.tau - a.tau) / (a.d + b.d);
    else tc = b.tau + 1000.0 * zero;
    tc = std::min(tc, te);
    if (const int rc = ap_EvaluateOnePoint(P, s, uv, tc, &c); rc != 0) return rc < 0 ? rc : erPushCode(kName, 12, "error in ap_EvaluateOnePoint()");
    if (Accept(c, tolerance)) return Give(c, foot, dist), 0;
    lower = b;
    upper = c;
  } else {
    const double tc = a.d + b.d > zero ? (a.d * b.tau + a.tau * b.d) / (a.d + b.d) : 0.5 * (a.tau + b.tau);
    if (const int rc = ap_EvaluateOnePoint(P, s, uv, tc, &c); rc != 0) return rc < 0 ? rc : erPushCode(kName, 13, "error in ap_EvaluateOnePoint()");
    const bool tight = gm_CalcPointDistance(c.Q, a.Q) + gm_CalcPointDistance(c.Q, b.Q) < 0.4 * tolerance &&
                       c.d < a.d && c.d < b.d;
    if (Accept(c, tolerance) || tight || std::fabs(b.tau - a.tau) < zero) return Give(c, foot, dist), 0;
    if (c.c * a.c < 0) {
      lower = a;
      upper = c;
    } else {
      lower = c;
      upper = b;
    }
  }
  const bool offSide = kase == 3 || (kase == 1 && c.c >= 0) || (kase == 2 && c.c <= 0);
  const auto midpoint = [&]() {
    for (int k = 0; k < 3; ++k) foot[k] = 0.5 * (lower.Q[k] + upper.Q[k]);
    *dist = gm_CalcPointDistance(P, foot);
    return 0;
  };
  if (offSide && gm_CalcPointDistance(lower.Q, upper.Q) < nhGetCoincidentTol()) return midpoint();
  if (std::fabs(upper.tau - lower.tau) < zero) return midpoint();
  if (*counter > kMaxRefinements) return erPushCode(kName, 14, "exceeded max number of recursive call");
  const int rc = ap_RefineNearestPoint(P, s, uv, tolerance, lower, upper, foot, dist, counter);
  if (rc < 0) return rc;
  // The innermost call reported; every level above passes a plain failure on.
  return rc == 0 ? 0 : 99;
}

}  // namespace uv_AccuracyCheck_cpp

int ap_GetIs(double value, int32_t n, const double* values, int32_t* index) {
  constexpr const char* kName = "ap_GetIs";
  if (values == nullptr || index == nullptr || n < 2) return erPushCode(kName, 1, "illegal inputs ( knot == NULL ).");
  const double zero = nhGetUnderflowTol();
  if (value < values[0] && values[0] - value < zero) value = values[0];
  if (value > values[n - 1] && value - values[n - 1] < zero) value = values[n - 1];
  if (!(value >= values[0] && value <= values[n - 1])) return erPushCode(kName, 2, "unknown error.");
  int32_t lo = 0, hi = n - 1;
  while (hi - lo > 1) {
    const int32_t mid = (lo + hi) / 2;
    if (values[mid] <= value) lo = mid;
    else hi = mid;
  }
  *index = lo;
  return 0;
}

int uvCkPtOnUv(const double point[3], const NF_SURFACE* surface, const NW_CURVE* uvCurve, double tau0, double step,
               double tolerance, double foot[3], double* dist) {
  using namespace uv_AccuracyCheck_cpp;
  constexpr const char* kName = "uvCkPtOnUv";
  if (foot == nullptr) return erPushCode(kName, 1, "illegal inputs ( pnt_on_uvc == NULL ).");
  if (dist == nullptr || point == nullptr || surface == nullptr || uvCurve == nullptr) {
    return erPushCode(kName, 2, "illegal inputs ( dist_chk == NULL ).");
  }
  Sample s0, s1;
  if (const int rc = ap_EvaluateOnePoint(point, surface, uvCurve, tau0, &s0); rc != 0) {
    return rc < 0 ? rc : erPushCode(kName, 11, "error in ap_EvaluateOnePoint()");
  }
  if (Accept(s0, tolerance)) return Give(s0, foot, dist), 0;
  int32_t counter = 0;
  const double ts = uvCurve->knot[uvCurve->mord - 1], te = uvCurve->knot[uvCurve->ncpnt];
  if (s0.c < 0) {
    if (const int rc = ap_EvaluateOnePoint(point, surface, uvCurve, std::max(ts, tau0 - step), &s1); rc != 0) {
      return rc < 0 ? rc : erPushCode(kName, 12, "error in ap_EvaluateOnePoint()");
    }
    if (Accept(s1, tolerance)) return Give(s1, foot, dist), 0;
    const int rc = ap_RefineNearestPoint(point, surface, uvCurve, tolerance, s1, s0, foot, dist, &counter);
    return rc <= 0 ? rc : erPushCode(kName, 13, "error in ap_RefineNearestPoint()");
  }
  if (const int rc = ap_EvaluateOnePoint(point, surface, uvCurve, std::min(te, tau0 + step), &s1); rc != 0) {
    return rc < 0 ? rc : erPushCode(kName, 14, "error in ap_EvaluateOnePoint()");
  }
  if (Accept(s1, tolerance)) return Give(s1, foot, dist), 0;
  const int rc = ap_RefineNearestPoint(point, surface, uvCurve, tolerance, s0, s1, foot, dist, &counter);
  return rc <= 0 ? rc : erPushCode(kName, 15, "error in ap_RefineNearestPoint()");
}

int uvChkApx(const NW_CURVE* curve, NF_SURFACE* surface, UvPassPointTable* P, const UvPassPointTable* F,
             const NW_CURVE* uvCurve, double tolerance, int32_t sampleFlag, int32_t storedNextFlag, int32_t nextFlag,
             int32_t stopAtFirst, int32_t tightRatio, int32_t looseRatio, int32_t* failures, int32_t* discrepancy,
             double* maxGap) {
  using namespace uv_AccuracyCheck_cpp;
  constexpr const char* kName = "uvChkApx";
  if (failures != nullptr) *failures = 0;
  if (discrepancy != nullptr) *discrepancy = 0;
  if (maxGap != nullptr) *maxGap = 0.0;
  if (curve == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL ).");
  if (surface == nullptr) return erPushCode(kName, 2, "illegal inputs ( srfp == NULL ).");
  if (P == nullptr || F == nullptr || failures == nullptr || discrepancy == nullptr || maxGap == nullptr) {
    return erPushCode(kName, 3, "illegal inputs ( pass0 == NULL ).");
  }
  if (uvCurve == nullptr) return erPushCode(kName, 4, "illegal inputs (uvcrvp==NULL).");
  std::vector<double> uk, vk, tk;
  try {
    uk = Distinct(surface->uknot, surface->uord, surface->ucpnt);
    vk = Distinct(surface->vknot, surface->vord, surface->vcpnt);
  } catch (const std::bad_alloc&) {
    erPush("ap_GetDistinctKnot", 2, "memory allocation error");
    return erPushCode(kName, 21, "err in ap_GetDistinctKnot().");
  }
  try {
    tk = Distinct(curve->knot, curve->mord, curve->ncpnt);
  } catch (const std::bad_alloc&) {
    erPush("ap_GetDistinctKnotOf3DCurve", 2, "memory allocation error");
    return erPushCode(kName, 22, "err in ap_GetDistinctKnotOf3DCurve().");
  }
  for (int32_t i = 0; i + 1 < P->count; ++i) {
    if (P->points[i].insertMark == 0) P->points[i].insertMark = -1;
  }
  int32_t failing = 0, discrepant = 0, failingDiscrepant = 0;
  int32_t inserted = 0;
  const int32_t segments = F->count - 1;
  for (int32_t j = 0; j < segments; ++j) {
    const UvPassPoint& fj = F->points[j];
    if (fj.poleEdge == 1 || fj.poleEdge == 2) ++inserted;
    const int32_t k = j - inserted;
    if (k < 0 || k > P->count - 1) return erPushCode(kName, 40, "inconsistent number of passing points");
    if (P->points[k].insertMark == 1) continue;
    Samples smp;
    if (ap_PrepareParameters(F, j, uk, vk, tk, &smp) != 0) return erPushCode(kName, 11, "err in ap_PrepareParameters().");
    bool isDiscrepant = false;
    if (ap_IsDiscrepant3DAndUv3D(tolerance, surface, curve, uvCurve, F, storedNextFlag, nextFlag, j, smp, tightRatio,
                                 looseRatio, &isDiscrepant) != 0) {
      return erPushCode(kName, 31, "err in ap_IsDiscrepant3DAndUv3D().");
    }
    bool fails = isDiscrepant;
    if (isDiscrepant) ++discrepant;
    const double step = smp.tau.empty() ? 0.0 : smp.tau.back() - smp.tau.front();
    for (std::size_t i = 0; !fails && i < smp.t.size(); ++i) {
      double p3[3], foot[3], u = 0, v = 0, d = 0;
      if (nwCvVect(curve, smp.t[i], 0, p3, nullptr) != 0) return erPushCode(kName, 12, "err in nwCvVect().");
      if (nfSfPrp1(surface, p3, smp.u[i], smp.v[i], foot, &u, &v, &d, nullptr) > 0) {
        return erPushCode(kName, 13, "err in nfSfPrp1().");
      }
      *maxGap = std::max(*maxGap, d);
      double onUv[3], dist = 0.0;
      const int rc = uvCkPtOnUv(foot, surface, uvCurve, smp.tau[i], step, tolerance, onUv, &dist);
      if (rc > 0) return erPushCode(kName, 14, "err in uvCkPtOnUv().");
      if (rc < 0 || dist > tolerance) fails = true;
    }
    if (!fails) continue;
    ++failing;
    if (isDiscrepant) ++failingDiscrepant;
    P->points[k].useCount = 2;
    P->points[k].insertMark = 0;
    if (stopAtFirst != 0) break;
  }
  if (sampleFlag == 0 && curve->ncpnt > kLongCurve && segments > curve->ncpnt / 2 && discrepant > segments / 2) {
    return erPushCode(kName, 100, "3d-uv3d discrepancy is not reducing");
  }
  int32_t type = 0;
  if (ac_GetNbfType(surface, &type) != 0) return erPushCode(kName, 15, "err in ac_GetNbfType().");
  if (stopAtFirst == 0 && (type == 0 || type == -1) && failing > 0 && failingDiscrepant > 0) {
    *discrepancy = failingDiscrepant == failing ? 2 : 1;
  }
  for (int32_t i = 0; i + 1 < P->count; ++i) {
    if (P->points[i].insertMark != -1) continue;
    P->points[i].useCount = 1;
    P->points[i].insertMark = 1;
  }
  *failures = failing;
  return 0;
}
