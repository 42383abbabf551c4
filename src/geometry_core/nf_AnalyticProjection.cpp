#include "geometry_core/nf_AnalyticProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_PlaneProjection.h"
#include "geometry_core/nf_SurfPrpLocal.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LocalProjection.h"

namespace nf_AnalyticProjection_cpp {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The analytic answer: the form's two parameters, the foot and whether the
/// foot is the only nearest point of the form.
struct FormFoot {
  double first = 0.0;   // angle (cylinder, revolution: t), longitude
  double second = 0.0;  // height, polar angle (revolution: the rotation angle)
  double foot[3] = {0.0, 0.0, 0.0};
  double dist = 0.0;
  bool unique = true;
};

/// An angle outside [a0, a1] moves to the end nearer along the circle, a0
/// only when strictly nearer.
double ClampAngle(double angle, double a0, double a1) {
  if (angle < a0) return (a0 - angle < angle + kTwoPi - a1) ? a0 : a1;
  if (angle > a1) return (a0 + kTwoPi - angle < angle - a1) ? a0 : a1;
  return angle;
}

FormFoot CylinderFoot(const double tol[2], const NF_CYLINDER& f, const double P[3]) {
  const double* X = f.u_vec;
  const double* Y = f.v_vec;
  const double* Z = f.n_vec;
  const double q[3] = {P[0] - f.origin[0], P[1] - f.origin[1], P[2] - f.origin[2]};
  const double qz = Dot(q, Z);
  const double z = std::clamp(qz, f.botheight, f.topheight);
  const double w[3] = {q[0] - qz * Z[0], q[1] - qz * Z[1], q[2] - qz * Z[2]};
  const double rho = std::sqrt(Dot(w, w));
  double angle = f.bgnang;
  if (rho >= tol[1]) {
    angle = std::acos(std::clamp(Dot(w, X), -rho, rho) / rho);
    if (Dot(w, Y) < 0.0) angle = kTwoPi - angle;
    angle = ClampAngle(angle, f.bgnang, f.endang);
  }
  FormFoot out;
  out.first = angle;
  out.second = z;
  for (int k = 0; k < 3; ++k) {
    out.foot[k] = f.origin[k] + z * Z[k] + f.rad * (std::cos(angle) * X[k] + std::sin(angle) * Y[k]);
  }
  out.dist = Dist(P, out.foot);
  return out;
}

/// x when inside [lo, hi], else the nearer end, hi on ties.
double NearerEnd(double x, double lo, double hi) {
  if (x >= lo && x <= hi) return x;
  return std::fabs(x - lo) < std::fabs(x - hi) ? lo : hi;
}

/// P's nearest point on the meridian at longitude lambda of the sphere.
FormFoot Meridian(const double tol[2], const NF_SPHERE& f, const double q[3], double lambda,
                  const double P[3]) {
  const double th0 = f.topang, th1 = f.botang;
  double Xp[3];
  for (int k = 0; k < 3; ++k) Xp[k] = std::cos(lambda) * f.u_vec[k] + std::sin(lambda) * f.v_vec[k];
  const double s = Dot(q, Xp), zc = Dot(q, f.n_vec);
  double polar = th0;
  if (std::fabs(s) >= tol[1]) {
    polar = std::atan2(std::fabs(s), zc);
    if (s < 0.0) {
      polar = polar < std::numbers::pi - (th1 + th0) / 2.0 ? th0 : th1;
    } else {
      polar = NearerEnd(polar, th0, th1);
    }
  }
  FormFoot out;
  out.first = lambda;
  out.second = polar;
  for (int k = 0; k < 3; ++k) {
    out.foot[k] = f.origin[k] + f.rad * (std::sin(polar) * Xp[k] + std::cos(polar) * f.n_vec[k]);
  }
  out.dist = Dist(P, out.foot);
  return out;
}

FormFoot SphereFoot(const double tol[2], const NF_SPHERE& f, const double P[3]) {
  const double q[3] = {P[0] - f.origin[0], P[1] - f.origin[1], P[2] - f.origin[2]};
  const double rho = std::sqrt(Dot(q, q));
  const double qx = Dot(q, f.u_vec), qy = Dot(q, f.v_vec), qz = Dot(q, f.n_vec);
  const double b = std::hypot(qx, qy);
  const double th0 = f.topang, th1 = f.botang;
  FormFoot out;
  auto place = [&](double lon, double polar) {
    out.first = lon;
    out.second = polar;
    for (int k = 0; k < 3; ++k) {
      out.foot[k] = f.origin[k] + f.rad * (std::sin(polar) * (std::cos(lon) * f.u_vec[k] +
                                                              std::sin(lon) * f.v_vec[k]) +
                                           std::cos(polar) * f.n_vec[k]);
    }
  };
  if (rho < tol[1]) {  // at the centre: every point is as near
    place(f.bgnang, th0);
    out.dist = f.rad;
    out.unique = false;
    return out;
  }
  if (b < tol[1]) {  // on the axis: every longitude is as near
    place(f.bgnang, qz > 0.0 ? th0 : th1);
    out.dist = std::fabs(rho - f.rad);
    out.unique = false;
    return out;
  }
  double lon = std::atan2(qy, qx);
  if (lon < 0.0) lon += kTwoPi;
  double polar = std::atan2(b, qz);
  if (lon < f.bgnang || lon > f.endang) {
    const FormFoot a = Meridian(tol, f, q, f.bgnang, P);
    const FormFoot e = Meridian(tol, f, q, f.endang, P);
    return a.dist < e.dist ? a : e;
  }
  polar = NearerEnd(polar, th0, th1);
  place(lon, polar);
  out.dist = Dist(P, out.foot);
  return out;
}

/// P rotated by angle about the axis N through O.
void Rotate(const double O[3], const double N[3], double angle, const double P[3], double out[3]) {
  const double q[3] = {P[0] - O[0], P[1] - O[1], P[2] - O[2]};
  const double c = std::cos(angle), s = std::sin(angle);
  const double d = Dot(N, q);
  const double x[3] = {N[1] * q[2] - N[2] * q[1], N[2] * q[0] - N[0] * q[2],
                       N[0] * q[1] - N[1] * q[0]};
  for (int k = 0; k < 3; ++k) out[k] = O[k] + q[k] * c + x[k] * s + N[k] * d * (1.0 - c);
}

/// 0 or the failure (41).
int RevolutionFoot(const double tol[2], const NF_REVSRF& f, const double P[3], FormFoot* best) {
  const double t0 = f.botprm, t1 = f.topprm;
  const double* N = f.n_vec;
  auto angleOf = [&](const double X[3], double* radial) {
    const double q[3] = {X[0] - f.origin[0], X[1] - f.origin[1], X[2] - f.origin[2]};
    const double x = Dot(q, f.u_vec), y = Dot(q, f.v_vec);
    *radial = std::hypot(x, y);
    return std::atan2(y, x);
  };
  // The profile's half-plane from its sample farthest from the axis.
  double profileAngle = 0.0, farthest = 0.0;
  for (double t : {t0, t0 + (t1 - t0) / 2.0, t1}) {
    double S[3];
    if (nwGtPtVc(tol, 0, t, f.curve, S, nullptr, nullptr) != 0) return 41;
    double r = 0.0;
    const double a = angleOf(S, &r);
    if (r > farthest) {
      farthest = r;
      profileAngle = a;
    }
  }
  if (!(farthest > tol[1])) return 41;
  NW_CURVE* raw = nullptr;
  if (nwTrmNbs(tol, t0, t1, f.curve, &raw) != 0) return 41;
  const NwCurvePtr piece(raw);
  double radial = 0.0;
  double rel = angleOf(P, &radial) - profileAngle;
  if (radial < tol[1]) rel = f.bgnang;
  bool found = false;
  for (double a : {rel, rel + std::numbers::pi}) {
    a = std::fmod(a, kTwoPi);
    if (a < 0.0) a += kTwoPi;
    if (a < f.bgnang || a > f.endang) {
      a = std::cos(a - f.bgnang) > std::cos(a - f.endang) ? f.bgnang : f.endang;
    }
    double Pr[3];
    Rotate(f.origin, N, -a, P, Pr);
    double foot[3], t = 0.0, d = 0.0;
    int32_t end = 0;
    if (nwCvPrp0(piece.get(), Pr, foot, &t, &d, &end) > 0) return 41;
    if (!found || d < best->dist) {
      found = true;
      best->first = t;
      best->second = a;
      Rotate(f.origin, N, a, foot, best->foot);
      best->dist = Dist(P, best->foot);
    }
  }
  return 0;
}

/// A NURBS run from (u0, v0) projecting X; 0 or the run's failure.
struct Run {
  double S[3] = {0.0, 0.0, 0.0};
  double u = 0.0, v = 0.0, d = 0.0;
  int32_t boundary = 0;
};
bool RunFrom(NF_WORK_SURF* work, const double X[3], double u0, double v0, Run* r) {
  return nfwSfPrp1(work, X, u0, v0, 1, nullptr, r->S, &r->u, &r->v, &r->d, &r->boundary, nullptr,
                   nullptr) <= 0;
}

}  // namespace nf_AnalyticProjection_cpp

int st_PrpAnalyticSurf(NF_WORK_SURF* work, const double P[3], double foot[3], double* u,
                       double* v, double* dist, int32_t* boundary) {
  using namespace nf_AnalyticProjection_cpp;
  if (work == nullptr || work->surface == nullptr || P == nullptr) return 1;
  const NF_SURFACE& s = *work->surface;
  if (s.sfgeom == nullptr) return 1;
  double tol[2];
  nfGetTol(tol, nullptr);
  const double c = tol[0];
  if (s.type == NF_TYPE_PLANE) {
    const int rc = st_PrpPlaneSurf(work, P, foot, u, v, dist, boundary, 0, nullptr);
    return rc < 0 ? 1 : rc;
  }
  FormFoot ff;
  double u0 = 0.0, v0 = 0.0;
  switch (s.type) {
    case NF_TYPE_CYLINDER: {
      const auto& f = *static_cast<const NF_CYLINDER*>(s.sfgeom);
      if (!(f.endang - f.bgnang >= c)) return 20;
      // A form of no height gives no start parameter.
      if (!(std::fabs(f.topheight - f.botheight) >= tol[1])) return 20;
      if (!(std::fabs(f.bgnang) <= tol[1])) return 23;
      ff = CylinderFoot(tol, f, P);
      const double A = (ff.first - f.bgnang) / (f.endang - f.bgnang);
      const double H = (ff.second - f.botheight) / (f.topheight - f.botheight);
      if (s.rotparam == 0 && s.nrmdir == 1) {
        u0 = A, v0 = H;
      } else if (s.rotparam == 0 && s.nrmdir == 0) {
        u0 = A, v0 = 1.0 - H;
      } else if (s.rotparam == 1 && s.nrmdir == 1) {
        u0 = 1.0 - H, v0 = A;
      } else if (s.rotparam == 1 && s.nrmdir == 0) {
        u0 = H, v0 = A;
      } else {
        return 22;
      }
      break;
    }
    case NF_TYPE_SPHERE: {
      const auto& f = *static_cast<const NF_SPHERE*>(s.sfgeom);
      if (!(f.endang - f.bgnang >= c)) return 30;
      if (!(f.botang - f.topang >= c)) return 31;
      if (!(std::fabs(f.bgnang) <= tol[1])) return 32;
      ff = SphereFoot(tol, f, P);
      const double L = ff.first / (f.endang - f.bgnang);
      const double T = (ff.second - f.topang) / (f.botang - f.topang);
      if (s.rotparam == 0 && (s.nrmdir == 0 || s.nrmdir == 1)) {
        u0 = L, v0 = s.nrmdir == 0 ? T : 1.0 - T;
      } else if (s.rotparam == 1 && (s.nrmdir == 0 || s.nrmdir == 1)) {
        v0 = L, u0 = s.nrmdir == 0 ? 1.0 - T : T;
      } else {
        return 33;
      }
      break;
    }
    case NF_TYPE_REVOLUTION: {
      const auto& f = *static_cast<const NF_REVSRF*>(s.sfgeom);
      if (!(f.endang - f.bgnang >= c)) return 40;
      if (!(std::fabs(f.bgnang) <= tol[1])) return 43;
      if (f.curve == nullptr || RevolutionFoot(tol, f, P, &ff) != 0) return 41;
      const double R = ff.second / (f.endang - f.bgnang);
      if (s.rotparam == 0) {
        u0 = R, v0 = ff.first;
      } else if (s.rotparam == 1) {
        u0 = ff.first, v0 = R;
      } else {
        return 42;
      }
      break;
    }
    default:
      return 2;
  }
  Run best;
  if (!ff.unique) {
    if (!RunFrom(work, P, u0, v0, &best)) return 50;
    best.boundary = -1;
  } else {
    Run second;
    if (!RunFrom(work, P, u0, v0, &best)) return 51;
    if (!RunFrom(work, ff.foot, u0, v0, &second)) return 52;
    second.d = Dist(P, second.S);
    if (second.d < best.d) best = second;
  }
  if (foot != nullptr) std::copy(best.S, best.S + 3, foot);
  if (u != nullptr) *u = best.u;
  if (v != nullptr) *v = best.v;
  if (dist != nullptr) *dist = best.d;
  if (boundary != nullptr) *boundary = best.boundary;
  return 0;
}
