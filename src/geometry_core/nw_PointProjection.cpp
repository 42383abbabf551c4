#include "geometry_core/nw_PointProjection.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_PointProjection_cpp {

/// Model-space length below which a vector has no direction (unit vectors of
/// tangents and of the direction to P); fixed, not scaled, as the cosine only
/// needs a direction.
constexpr double kUnitTol = 1e-14;
/// |cosine| below this: the direction to P is perpendicular to the tangent.
constexpr double kPerpCos = 1e-4;
/// Fixed tolerances of the second-derivative evaluation at a zero tangent.
constexpr double kDiffTol[2] = {1e-4, 1e-7};
constexpr int kMaxNewton = 100;
constexpr int kMaxHalving = 50;

using bf_Vec3_h::Dot;

void Sub(const double a[3], const double b[3], double out[3]) {
  out[0] = a[0] - b[0];
  out[1] = a[1] - b[1];
  out[2] = a[2] - b[2];
}

double Dist(const double a[3], const double b[3]) {
  double v[3];
  Sub(a, b, v);
  return std::sqrt(Dot(v, v));
}

void Copy3(const double a[3], double out[3]) {
  if (out == nullptr) return;
  out[0] = a[0];
  out[1] = a[1];
  out[2] = a[2];
}

/// Cosine, point and unit tangent of one sample of the global search.
struct Sample {
  double t = 0.0;
  double point[3] = {0.0, 0.0, 0.0};
  double tangent[3] = {0.0, 0.0, 0.0};
  double cosine = 0.0;
  int32_t onCurve = 0;
  bool failed = false;
  bool TangentValid() const { return Dot(tangent, tangent) > 0.0; }
};

/// The best point found so far; the first of equal distances stays.
struct Best {
  bool found = false;
  double point[3] = {0.0, 0.0, 0.0};
  double t = 0.0;
  double dist = 0.0;
  int32_t endflg = 0;
  void Offer(const double p[3], double t_, double d, int32_t flag) {
    if (std::isnan(d) || (found && !(d < dist))) return;
    found = true;
    Copy3(p, point);
    t = t_;
    dist = d;
    endflg = flag;
  }
};

/// Evaluates a sample with its cosine; a failure keeps only the point and
/// leaves nothing on the error stack. False when not even the point exists.
bool EvalSample(const NW_CURVE* curve, const double P[3], Sample* s) {
  s->failed = false;
  if (nwDotSin2(curve, P, s->t, s->point, s->tangent, &s->cosine, &s->onCurve) == 0) return true;
  erClear();
  s->failed = true;
  s->onCurve = 0;
  s->tangent[0] = s->tangent[1] = s->tangent[2] = 0.0;
  if (nwCvVect(curve, s->t, 0, s->point, nullptr) != 0) return false;
  erClear();
  return true;
}

/// Cosine of unit direction tau with the direction from p to P; false when P lies on p.
bool ChordCosine(const double tau[3], const double p[3], const double P[3], double* cosine) {
  double v[3];
  double u[3];
  Sub(P, p, v);
  if (bfVecUnt(kUnitTol, v, u) != 0) return false;
  *cosine = Dot(tau, u);
  return true;
}

/// Cartesian first or last control point; false for a weight below eps.
bool EndPoint(const NW_CURVE* curve, bool last, double eps, double out[3]) {
  double h[4];
  ac_CurvePoint_h::Point4(curve, last ? static_cast<std::size_t>(curve->ncpnt - 1) : 0, h);
  if (std::fabs(h[3]) < eps) return false;
  out[0] = h[0] / h[3];
  out[1] = h[1] / h[3];
  out[2] = h[2] / h[3];
  return true;
}

/// The bisection worker of nwBisrch (mode 1) and nwBisrch2 (mode 0).
int Bisect(int mode, double dist, const NW_CURVE* curve, const double P[3], double t0, double t1,
           double c0, double foot[3], double* param, double* distOut, int32_t* found) {
  constexpr const char* kName = "nwBisrch";
  if (curve == nullptr || P == nullptr ||
      (mode == 1 ? (foot == nullptr || param == nullptr || distOut == nullptr) : found == nullptr)) {
    return mode == 1 ? erPushCode(kName, 1, "illegal inputs (from nwBisrch)")
                     : erPushCode(kName, 2, "illegal inputs (from nwBisrch2)");
  }
  if (t0 >= t1) return erPushCode(kName, 3, "illegal inputs ( t0 >= t1 )");
  if (found != nullptr) *found = 0;
  const double knotTol = nhGetKnotTol();
  for (int iter = 0; iter < kMaxHalving; ++iter) {
    const double h = 0.5 * (t0 + t1);
    double pt[3];
    double c = 0.0;
    int32_t on = 0;
    if (nwDotSin(curve, P, h, pt, &c, &on) != 0) return erPushCode(kName, 4, "err in nwDotSin()");
    const double d = Dist(P, pt);
    const bool near = mode == 0 && d < dist;
    if (near || on != 0 || std::fabs(c) < kPerpCos || t1 - t0 < knotTol) {
      if (found != nullptr) *found = near ? 1 : 0;
      Copy3(pt, foot);
      if (param != nullptr) *param = h;
      if (distOut != nullptr) *distOut = d;
      return 0;
    }
    if (c * c0 > 0.0) {
      t0 = h;
      c0 = c;
    } else {
      t1 = h;
    }
  }
  return erPushCode(kName, 5, "can not converge");
}

bool SearchArgsMissing(const double tol[2], int32_t mode, const NW_CURVE* curve, const double P[3],
                       const double foot[3], const double* param, const double* distOut,
                       const int32_t* found) {
  if (tol == nullptr || curve == nullptr || P == nullptr) return true;
  if (mode == 1) return foot == nullptr || param == nullptr || distOut == nullptr;
  return found == nullptr;
}

}  // namespace nw_PointProjection_cpp

int stDotSin2(const NW_CURVE* curve, const double pnt[3], double t, double point[3],
              double tangent[3], double* cosine, int32_t* onCurve) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "stDotSin2";
  if (curve == nullptr || pnt == nullptr || point == nullptr || tangent == nullptr ||
      cosine == nullptr || onCurve == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  }
  double p[3];
  double d1[3];
  if (const int rc = nwCvVect(curve, t, 1, p, d1); rc != 0) {
    char msg[64];
    std::snprintf(msg, sizeof msg, "err in nwCvVect() = %d", rc);
    return erPushCode(kName, 2, msg);
  }
  double v[3];
  double u[3];
  double tau[3] = {0.0, 0.0, 0.0};
  Sub(pnt, p, v);
  const bool tangentOk = bfVecUnt(kUnitTol, d1, tau) == 0;
  if (bfVecUnt(kUnitTol, v, u) != 0) {
    Copy3(p, point);
    Copy3(tau, tangent);
    *cosine = 0.0;
    *onCurve = 1;
    return 0;
  }
  if (!tangentOk) {
    if (curve->mord == 2) {
      Copy3(p, point);
      Copy3(tau, tangent);
      *cosine = 0.0;
      *onCurve = 0;
      return 0;
    }
    // A cusp: the second derivative gives the direction the curve leaves in.
    double d2[3];
    if (const int rc = nwCvDiff(kDiffTol, 2, t, curve, nullptr, nullptr, d2); rc != 0) {
      char msg[64];
      std::snprintf(msg, sizeof msg, "err in nwCvDiff = %d", rc);
      return erPushCode(kName, 4, msg);
    }
    if (bfVecUnt(kUnitTol, d2, tau) != 0) {
      Copy3(p, point);
      return erPushCode(kName, -1, "singular point on curve");
    }
  }
  Copy3(p, point);
  Copy3(tau, tangent);
  *cosine = Dot(tau, u);
  *onCurve = 0;
  return 0;
}

int nwDotSin2(const NW_CURVE* curve, const double pnt[3], double t, double point[3],
              double tangent[3], double* cosine, int32_t* onCurve) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "nwDotSin2";
  if (curve == nullptr || pnt == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  const int rc = stDotSin2(curve, pnt, t, point, tangent, cosine, onCurve);
  if (rc == 0) return 0;
  if (rc > 0) return erPushCode(kName, 2, "err in nwDotSin2()");
  erClear();
  // A singular point has no tangent: take the cosine a parameter tolerance to
  // one side, skipping a side where P itself sits on the curve.
  const double p = nhGetParamTol();
  const double zero = nhGetUnderflowTol();
  const double tols[2] = {nhGetCoincidentTol(), zero};
  const double start = curve->knot[curve->mord - 1];
  const double end = curve->knot[curve->ncpnt];
  double candidate[2];
  int n = 0;
  auto pointCoincides = [&](double s, bool* coincides) {
    double q[3];
    if (nwCvVect(curve, s, 0, q, nullptr) != 0) return false;
    *coincides = Dist(pnt, q) < zero;
    return true;
  };
  if (t - p >= start) {
    double s = t - p;
    bool coincides = false;
    if (pointCoincides(s, &coincides) && coincides) {
      int32_t span = 0;
      if (nwGetIs(tols, s, &span, curve) != 0) return erPushCode(kName, 4, "unknown error");
      if (span > curve->mord - 1) s = curve->knot[span] - p;
    }
    candidate[n++] = s;
  }
  if (t + p <= end) {
    double s = t + p;
    bool coincides = false;
    if (pointCoincides(s, &coincides) && coincides) {
      int32_t span = 0;
      if (nwGetIs(tols, s, &span, curve) != 0) return erPushCode(kName, 4, "unknown error");
      s = curve->knot[span + 1] + p;
      if (s > end) s = end;
    }
    candidate[n++] = s;
  }
  erClear();
  for (int k = 0; k < n; ++k) {
    if (candidate[k] < start || candidate[k] > end) continue;
    if (stDotSin2(curve, pnt, candidate[k], point, tangent, cosine, onCurve) == 0) return 0;
    erClear();
  }
  return erPushCode(kName, 3, "cannot find good location");
}

int nwDotSin(const NW_CURVE* curve, const double pnt[3], double t, double point[3], double* cosine,
             int32_t* onCurve) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "nwDotSin";
  if (curve == nullptr || pnt == nullptr || point == nullptr || cosine == nullptr ||
      onCurve == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  }
  double tangent[3];
  if (nwDotSin2(curve, pnt, t, point, tangent, cosine, onCurve) != 0) {
    return erPushCode(kName, 2, "err in nwDotSin2()");
  }
  return 0;
}

int nwBisrch(const NW_CURVE* curve, const double pnt[3], double t0, double t1, double c0,
             double /*c1*/, double foot[3], double* param, double* dist) {
  return nw_PointProjection_cpp::Bisect(1, 0.0, curve, pnt, t0, t1, c0, foot, param, dist, nullptr);
}

int nwBisrch2(double dist, const NW_CURVE* curve, const double pnt[3], double t0, double t1,
              double c0, double /*c1*/, int32_t* found) {
  return nw_PointProjection_cpp::Bisect(0, dist, curve, pnt, t0, t1, c0, nullptr, nullptr, nullptr,
                                        found);
}

int st_NewtonSrch(const double tol[2], double dist, int32_t mode, const NW_CURVE* curve,
                  const double pnt[3], double t0, double t1, double foot[3], double* param,
                  double* distOut, int32_t* found) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "st_NewtonSrch";
  if (SearchArgsMissing(tol, mode, curve, pnt, foot, param, distOut, found)) {
    return erPushCode(kName, mode == 1 ? 1 : 2, "NULL Input");
  }
  if (t0 >= t1) return erPushCode(kName, 3, "Illegal Range");
  const double ctol = tol[0];
  const double eps = tol[1];
  const double zero = nhGetUnderflowTol();
  if (found != nullptr) *found = 0;
  double lo = t0;
  double hi = t1;
  double g = 0.5 * (t0 + t1);
  double pt[3] = {0.0, 0.0, 0.0};
  double prev[3] = {0.0, 0.0, 0.0};
  double h = 0.0;
  const int reqflg = curve->mord == 2 ? 1 : 2;
  for (int iter = 0; iter < kMaxNewton; ++iter) {
    double d1[3];
    double d2[3] = {0.0, 0.0, 0.0};
    if (nwCvDiff(tol, reqflg, g, curve, pt, d1, reqflg == 2 ? d2 : nullptr) != 0) {
      return erPushCode(kName, iter == 0 ? 4 : 5, "nwCvDiff");
    }
    double d1sq = Dot(d1, d1);
    if (d1sq < eps) {
      if (curve->mord == 2 || Dot(d2, d2) < eps) return erPushCode(kName, 6, "zero tangent");
      Copy3(d2, d1);
      d1sq = Dot(d1, d1);
    }
    double v[3];
    Sub(pnt, pt, v);
    h = std::sqrt(Dot(v, v));
    const double dot = Dot(v, d1);
    bool converged = false;
    if (mode == 1 && h < ctol) converged = true;
    if (mode == 0 && h < dist) {
      *found = 1;
      converged = true;
    }
    // P on the curve point leaves no direction to measure a cosine against.
    const double c = h > 0.0 ? dot / (h * std::sqrt(d1sq)) : 0.0;
    if (std::fabs(c) < kPerpCos) converged = true;
    if (iter > 0 && Dist(pt, prev) < ctol) converged = true;
    if (converged) {
      Copy3(pt, foot);
      if (param != nullptr) *param = g;
      if (distOut != nullptr) *distOut = h;
      return 0;
    }
    const double denom = d1sq - Dot(v, d2);
    if (std::fabs(denom) < eps) return erPushCode(kName, 7, "zero divide");
    const double s = dot / denom;
    const double s1 = dot / d1sq;
    const bool newtonOk = lo <= g + s && g + s <= hi && std::fabs(s) >= zero && s * c > 0.0;
    double next = g + (newtonOk ? s : s1);
    if (next < lo) {
      next = 0.5 * (lo + g);
      hi = g;
    } else if (next > hi) {
      next = 0.5 * (g + hi);
      lo = g;
    }
    Copy3(pt, prev);
    g = next;
  }
  return erPushCode(kName, -1, "Not Converged");
}

int st_NwPrpSrch(const double tol[2], double dist, int32_t mode, const NW_CURVE* curve,
                 const double pnt[3], double t0, double t1, double foot[3], double* param,
                 double* distOut, int32_t* found) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "st_NwPrpSrch";
  if (SearchArgsMissing(tol, mode, curve, pnt, foot, param, distOut, found)) {
    return erPushCode(kName, mode == 1 ? 1 : 2, "NULL Input");
  }
  const int rc = st_NewtonSrch(tol, dist, mode, curve, pnt, t0, t1, foot, param, distOut, found);
  if (rc == 0) return 0;
  if (rc != -1 && rc != 6) return erPushCode(kName, 15, "st_NewtonSrch");
  double p[3];
  double c0 = 0.0;
  double c1 = 0.0;
  int32_t on = 0;
  if (nwDotSin(curve, pnt, t0, p, &c0, &on) != 0) return erPushCode(kName, 11, "nwDotSin");
  if (nwDotSin(curve, pnt, t1, p, &c1, &on) != 0) return erPushCode(kName, 12, "nwDotSin");
  const bool wantsFoot = mode == 1 || foot != nullptr || param != nullptr || distOut != nullptr;
  if (wantsFoot) {
    double f[3];
    double t = 0.0;
    double d = 0.0;
    if (nwBisrch(curve, pnt, t0, t1, c0, c1, f, &t, &d) != 0) return erPushCode(kName, 13, "nwBisrch");
    Copy3(f, foot);
    if (param != nullptr) *param = t;
    if (distOut != nullptr) *distOut = d;
    if (mode == 0) *found = d < dist ? 1 : 0;
  } else if (nwBisrch2(dist, curve, pnt, t0, t1, c0, c1, found) != 0) {
    return erPushCode(kName, 14, "nwBisrch2");
  }
  erClear();
  return 0;
}

int nwPrpSrch(const double tol[2], const NW_CURVE* curve, const double pnt[3], double t0, double t1,
              double foot[3], double* param, double* dist) {
  return st_NwPrpSrch(tol, 0.0, 1, curve, pnt, t0, t1, foot, param, dist, nullptr);
}

int nwCvPrp0WithTol(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
                    double foot[3], double* param, double* dist, int32_t* endflg) {
  using namespace nw_PointProjection_cpp;
  constexpr const char* kName = "nwCvPrp0";
  if (curve == nullptr || pnt == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  const double tols[2] = {tol != nullptr ? tol[0] : nhGetCoincidentTol(),
                          tol != nullptr ? tol[1] : nhGetUnderflowTol()};
  const double eps = tols[1];
  const double P[3] = {pnt[0], pnt[1], pnt[2]};
  const int32_t mord = curve->mord;
  const std::size_t nknot = static_cast<std::size_t>(mord) + static_cast<std::size_t>(curve->ncpnt);
  const double* K = curve->knot;

  // Samples: 2·mord per interval between distinct knots, the last knot closing the list.
  std::size_t nDistinct = 1;
  for (std::size_t k = 1, last = 0; k < nknot; ++k) {
    if (K[k] - K[last] > eps) {
      ++nDistinct;
      last = k;
    }
  }
  const std::size_t perInterval = 2 * static_cast<std::size_t>(mord);
  const std::size_t nSample = (nDistinct - 1) * perInterval + 1;
  std::unique_ptr<double[]> samples(new (std::nothrow) double[nSample]);
  if (samples == nullptr) return erPushCode(kName, 2, "memory allocation error");
  {
    std::size_t n = 0;
    double a = K[0];
    for (std::size_t k = 1; k < nknot; ++k) {
      if (!(K[k] - a > eps)) continue;
      const double b = K[k];
      for (std::size_t j = 0; j < perInterval; ++j) {
        samples[n++] = a + static_cast<double>(j) * (b - a) / static_cast<double>(perInterval);
      }
      a = b;
    }
    samples[n] = a;
  }

  Best best;
  Sample m;
  m.t = samples[0];
  if (!EvalSample(curve, P, &m)) return erPushCode(kName, 3, "err in nwCvVect()");
  bool stop = false;
  if (Dist(P, m.point) < dtol) {
    best.Offer(m.point, m.t, Dist(P, m.point), 0);
    stop = true;
  }
  for (std::size_t k = 1; k < nSample && !stop; ++k) {
    Sample g;
    g.t = samples[k];
    if (!EvalSample(curve, P, &g)) return erPushCode(kName, 4, "err in nwCvVect()");
    const double dg = Dist(P, g.point);
    if (dg < dtol) {
      best.Offer(g.point, g.t, dg, 0);
      stop = true;
      break;
    }
    Sample mm = m;  // the values at m carried over, possibly replaced below
    Sample gg = g;
    bool decided = false;
    if (mm.failed || gg.failed) {
      // No tangent on one side: judge the interval by its chord.
      double chord[3];
      double tau[3];
      double v[3];
      double u[3];
      double cg = 0.0;
      Sub(gg.point, mm.point, chord);
      Sub(P, mm.point, v);
      if (bfVecUnt(kUnitTol, v, u) != 0) {
        best.Offer(mm.point, mm.t, Dist(P, mm.point), 0);
        decided = true;
      } else if (bfVecUnt(kUnitTol, chord, tau) != 0 || !ChordCosine(tau, gg.point, P, &cg)) {
        best.Offer(gg.point, gg.t, dg, 0);
        decided = true;
      } else {
        Copy3(tau, mm.tangent);
        Copy3(tau, gg.tangent);
        mm.cosine = Dot(tau, u);
        gg.cosine = cg;
        mm.onCurve = gg.onCurve = 0;
      }
    }
    if (!decided) {
      if (k == 1 && (mm.onCurve != 0 || std::fabs(mm.cosine) < kPerpCos)) {
        best.Offer(mm.point, mm.t, Dist(P, mm.point), 0);
      }
      if (gg.onCurve != 0 || std::fabs(gg.cosine) < kPerpCos) {
        best.Offer(gg.point, gg.t, dg, 0);
      } else if (!(mm.TangentValid() && gg.TangentValid() && mm.cosine * gg.cosine > 0.0 &&
                   Dot(mm.tangent, gg.tangent) > 0.0)) {
        double f[3];
        double t = 0.0;
        double d = 0.0;
        if (nwPrpSrch(tols, curve, P, mm.t, gg.t, f, &t, &d) != 0) {
          return erPushCode(kName, 21, "err in nwPrpSrch()");
        }
        best.Offer(f, t, d, 0);
      }
    }
    if (best.found && best.dist < dtol) stop = true;
    m = g;
  }

  const double first = K[0];
  const double last = K[nknot - 1];
  // A point within dtol is what the caller asked for: the ends do not replace it.
  if (!stop) {
    double e0[3];
    double e1[3];
    if (!EndPoint(curve, false, eps, e0) || !EndPoint(curve, true, eps, e1)) {
      return erPushCode(kName, 6, "control point with zero weight");
    }
    best.Offer(e0, first, Dist(P, e0), 1);
    best.Offer(e1, last, Dist(P, e1), 2);
  }
  if (!best.found) return erPushCode(kName, 7, "not find answer");
  if (std::fabs(best.t - first) < eps) {
    best.t = first;
    best.endflg = 1;
  } else if (std::fabs(best.t - last) < eps) {
    best.t = last;
    best.endflg = 2;
  }
  Copy3(best.point, foot);
  if (param != nullptr) *param = best.t;
  if (dist != nullptr) *dist = best.dist;
  if (endflg != nullptr) *endflg = best.endflg;
  return 0;
}
