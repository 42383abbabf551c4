#include "geometry_core/nw_CircleData.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_RecordFlag.h"

namespace nw_CircleData_cpp {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
/// Divisor of the range for the second try of a closed curve: an uneven share,
/// unlikely to meet the start point again.
constexpr double kSecondTryDivisor = 7.7367;
/// Share of the curve's length a sample must lie away from the start to show
/// the side the curve turns to.
constexpr double kFarShare = 0.075;

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}
using bf_Vec3_h::Dot;
using bf_Vec3_h::Cross;
void Sub(const double a[3], const double b[3], double out[3]) {
  for (int c = 0; c < 3; ++c) out[c] = a[c] - b[c];
}

int32_t StackSize() {
  int32_t n = 0;
  erGetNumEntry(&n);
  return n;
}

double RangeStart(const NW_CURVE* c) { return c->knot[c->mord - 1]; }
double RangeEnd(const NW_CURVE* c) { return c->knot[c->ncpnt]; }

/// The angle about n from first to second, in [0, 2π); 0 or the code pushed.
int TurnAngle(const double tol[2], const double n[3], const double first[3], const double second[3],
              double* angle) {
  double v[3], w[3], nf[3];
  if (bfVecNrm(tol[1], first, v) == 0.0) return erPushCode("nwClNbCr", 9, "Degenerated circle?");
  Cross(n, first, nf);
  if (bfVecNrm(tol[1], nf, w) == 0.0) return erPushCode("nwClNbCr", 10, "Degenerated circle?");
  double theta = std::atan2(Dot(second, w), Dot(second, v));
  if (theta < 0.0) theta += kTwoPi;
  *angle = theta;
  return 0;
}

}  // namespace nw_CircleData_cpp

int nwCir3pt(const double tol[2], const double p1[3], const double p2[3], const double p3[3],
             double center[3], double normal[3]) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "nwCir3pt";
  if (tol == nullptr || p1 == nullptr || p2 == nullptr || p3 == nullptr) {
    return erPushCode(kName, 1, "can not define circle");
  }
  const double u = tol[1];
  double d1[3], d2[3], n[3];
  Sub(p1, p2, d1);
  Sub(p3, p1, d2);
  if (std::hypot(d1[0], d1[1], d1[2]) < u || std::hypot(d2[0], d2[1], d2[2]) < u) {
    return erPushCode(kName, 1, "can not define circle");
  }
  Cross(d1, d2, n);
  const double length = std::hypot(n[0], n[1], n[2]);
  if (length < u) return erPushCode(kName, 1, "can not define circle");
  for (double& x : n) x /= length;
  // From the chord's midpoint M along b, in the plane and across the chord p1 p3.
  double m[3], b[3], mp1[3], mp2[3];
  for (int c = 0; c < 3; ++c) m[c] = 0.5 * (p1[c] + p3[c]);
  Cross(d2, n, b);
  if (std::hypot(b[0], b[1], b[2]) < u) return erPushCode(kName, 1, "can not define circle");
  Sub(m, p1, mp1);
  Sub(m, p2, mp2);
  const double K = Dot(b, mp2);
  if (std::fabs(K) < u) return erPushCode(kName, 1, "can not define circle");
  const double w = (Dot(mp1, mp1) - Dot(mp2, mp2)) / (2.0 * K);
  if (center != nullptr) {
    for (int c = 0; c < 3; ++c) center[c] = m[c] + w * b[c];
  }
  if (normal != nullptr) std::copy(n, n + 3, normal);
  return 0;
}

int nwGet3ptFromBezier5Circle(const double tol[2], NW_CURVE* curve, double params[3]) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "nwGet3ptFromBezier5Circle";
  if (curve == nullptr || tol == nullptr || params == nullptr || curve->mord != 6) return -1;
  if (const int rc = nwStRatF(tol, curve); rc != 0) {
    erPush(kName, rc, "nwStRatF");
    return 1;
  }
  if (curve->ratflg == 1) return -1;
  if (curve->mord >= curve->ncpnt) return -2;
  std::vector<double> joints;
  try {
    joints.reserve(static_cast<std::size_t>(curve->ncpnt));
  } catch (const std::bad_alloc&) {
    erPush(kName, 3, "malloc");
    return 3;
  }
  for (int32_t i = curve->mord; i < curve->ncpnt;) {
    int32_t m = 0;
    if (const int rc = nwSchMnt(tol, curve->knot[i], curve, &m); rc != 0) {
      erPush(kName, rc, "nwSchMnt");
      return 2;
    }
    if (m < 3) return -1;
    joints.push_back(curve->knot[i]);
    i += m;
  }
  if (joints.empty()) return -2;
  if (const int rc = nwStClsF(tol, tol[0], curve); rc != 0) {
    erPush(kName, rc, "nwStClsF");
    return 4;
  }
  const bool closed = curve->clsflg == 1 || curve->clsflg == 2;
  const double S = RangeStart(curve);
  const double E = RangeEnd(curve);
  const std::size_t q = joints.size();
  if (q == 1 && closed) {
    params[0] = S;
    params[1] = 0.5 * (S + joints[0]);
    params[2] = joints[0];
    return 0;
  }
  params[0] = S;
  params[1] = joints[(q - 1) / 2];
  params[2] = closed ? joints[q - 1] : E;
  return 0;
}

int ap_CheckPointOnCircle(double dtol, const double center[3], const double normal[3],
                          double radius, double t, const NW_CURVE* curve, int32_t* on) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "ap_CalcCircleData";
  if (on == nullptr || center == nullptr) {
    erPush(kName, 0, "Input error (pfOnCircle)");
    return 1;
  }
  *on = 0;
  double tol[2];
  nfGetTol(tol, nullptr);
  double q[3];
  if (const int rc = nwGtPtVc(tol, 0, t, curve, q, nullptr, nullptr); rc != 0 || curve == nullptr) {
    erPush(kName, rc, "nwGtPtVc");
    return 2;
  }
  double r[3];
  Sub(q, center, r);
  const bool onSphere = std::fabs(std::hypot(r[0], r[1], r[2]) - radius) < dtol;
  const bool inPlane = normal == nullptr || std::fabs(Dot(r, normal)) < dtol;
  *on = onSphere && inPlane ? 1 : 0;
  return 0;
}

int ap_CalcCenter(const double tol[2], const NW_CURVE* curve, const double t[3],
                  const double P[3][3], double center[3]) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "ap_CalcCenter";
  const double gap = Dist(P[0], P[2]);
  if (gap >= tol[0] && gap >= tol[0] * Dist(P[0], P[1])) {
    return nwCir3pt(tol, P[0], P[1], P[2], center, nullptr) == 0 ? 0 : -1;
  }
  // A closed or nearly closed curve: two more points inside the range.
  double d = t[2] - t[0];
  double q1[3], q2[3];
  for (int attempt = 0; attempt < 2; ++attempt) {
    const double a = attempt == 0 ? t[0] + d / 3.0 : t[0] + d;
    const double b = attempt == 0 ? t[0] + 2.0 * d / 3.0 : t[0] + 2.0 * d;
    int rc = nwGtPtVc(tol, 0, a, curve, q1, nullptr, nullptr);
    if (rc == 0) rc = nwGtPtVc(tol, 0, b, curve, q2, nullptr, nullptr);
    if (rc != 0) {
      erPush(kName, rc, "nwGtPtVc");  // the entry carries the evaluation's code
      return 1;
    }
    const bool apart = Dist(P[0], q1) >= tol[0] && Dist(P[0], q2) >= tol[0] && Dist(q1, q2) >= tol[0];
    if (attempt == 1 || apart) break;
    d /= kSecondTryDivisor;
  }
  return nwCir3pt(tol, P[0], q1, q2, center, nullptr) == 0 ? 0 : -1;
}

int ap_IsCase2FlipNormalVector(const double tol[2], const NW_CURVE* curve, const double d0[3],
                               const double nP[3], const double p0[3], const double a[3],
                               double radius, int32_t* flip) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "ap_IsCase2FlipNormalVector";
  if (flip == nullptr) return erPushCode(kName, 1, "NULL pointer ( pbCoLin ) ");
  *flip = 1;
  const double t0 = RangeStart(curve);
  const double t1 = RangeEnd(curve);
  double length = 0.0;
  if (const int rc = nwLenNbs2(tol, t0, t1, curve, &length); rc != 0) {
    erPush(kName, rc, "error in nwLenNbs2() ");
    return 2;
  }
  const double delta = t1 - t0;
  for (int k = 1; t0 + 0.1 * k * delta < t1; ++k) {
    double q[3];
    if (const int rc = nwGtPtVc(tol, 0, t0 + 0.1 * k * delta, curve, q, nullptr, nullptr); rc != 0) {
      erPush(kName, rc, "error in nwGtPtVc() ");
      return 3;
    }
    if (Dist(q, p0) <= kFarShare * length) continue;
    double r[3];
    Sub(q, p0, r);
    bfVecNrm(tol[1], r, r);
    if (Dot(r, d0) > 0.0) return 0;
    double m[3];
    Cross(a, r, m);
    if (std::hypot(m[0], m[1], m[2]) < radius * tol[0]) {
      return erPushCode(kName, 5, "No good parameter to check apx tangent vector.");
    }
    *flip = Dot(m, nP) > 0.0 ? 0 : 1;
    return 0;
  }
  return erPushCode(kName, -1, "not circle");
}

int nwClNbCr(const double tol[2], NW_CURVE* curve, double center[3], double X[3], double Y[3],
             double* radius, double* angle) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "nwClNbCr";
  if (curve == nullptr || tol == nullptr || center == nullptr || X == nullptr || Y == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( curvp )");
  }
  const double start = RangeStart(curve);
  const double end = RangeEnd(curve);
  const double middle = 0.5 * (start + end);
  double t[3] = {start, middle, end};
  const int32_t before = StackSize();
  const int bez = nwGet3ptFromBezier5Circle(tol, curve, t);
  const bool bezier = bez == 0;
  if (!bezier) {
    erPopTo(before);
    t[0] = start;
    t[1] = middle;
    t[2] = end;
  }
  double P[3][3];
  for (int k = 0; k < 3; ++k) {
    if (nwGtPtVc(tol, 0, t[k], curve, P[k], nullptr, nullptr) != 0) return erPushCode(kName, 2, "nwGtPtVc");
  }
  double O[3];
  if (const int rc = ap_CalcCenter(tol, curve, t, P, O); rc != 0) {
    return rc < 0 ? erPushCode(kName, -1, "Cannot calculate circle") : erPushCode(kName, 3, "ap_CalcCenter");
  }
  if (bezier) {
    // The swept angle is measured through the middle of the range.
    t[1] = middle;
    t[2] = end;
    for (int k = 1; k < 3; ++k) {
      if (nwGtPtVc(tol, 0, t[k], curve, P[k], nullptr, nullptr) != 0) return erPushCode(kName, 4, "nwGtPtVc");
    }
  }
  if (Dist(P[0], P[2]) <= tol[0]) {
    t[1] = t[0] + 0.25 * (t[2] - t[0]);
    if (nwGtPtVc(tol, 0, t[1], curve, P[1], nullptr, nullptr) != 0) return erPushCode(kName, 5, "nwGtPtVc");
  }
  double D0[3];
  if (nwGtPtVc(tol, 1, t[0], curve, P[0], D0, nullptr) != 0) return erPushCode(kName, 5, "nwGtPtVc");
  if (std::hypot(D0[0], D0[1], D0[2]) < tol[1]) return erPushCode(kName, -1, "Cannot calculate circle");

  double a[3], b[3], c[3];
  Sub(P[0], O, a);
  Sub(P[1], O, b);
  Sub(P[2], O, c);
  const double r = std::hypot(a[0], a[1], a[2]);
  double nT[3], nP[3];
  Cross(a, D0, nT);
  if (std::hypot(nT[0], nT[1], nT[2]) < r * tol[0]) return erPushCode(kName, -1, "Cannot calculate circle");
  bfVecNrm(tol[1], nT, nT);
  Cross(a, b, nP);
  double n[3];
  if (std::hypot(nP[0], nP[1], nP[2]) < r * tol[0]) {
    std::copy(nT, nT + 3, n);  // P1 on the line through O and P0
  } else {
    bfVecNrm(tol[1], nP, nP);
    if (Dot(nP, nT) < 0.0) {
      int32_t flip = 0;
      const int rc = ap_IsCase2FlipNormalVector(tol, curve, D0, nP, P[0], a, r, &flip);
      if (rc < 0) return erPushCode(kName, -1, "Cannot calculate circle");
      if (rc > 0) return erPushCode(kName, 11, "ap_IsCase2FlipNormalVector");
      if (flip != 0) {
        for (double& x : nP) x = -x;
      }
    }
    std::copy(nP, nP + 3, n);
  }
  double x[3], y[3], nx[3];
  if (bfVecNrm(tol[1], a, x) == 0.0) return erPushCode(kName, 7, "Degenerated circle?");
  Cross(n, x, nx);
  if (bfVecNrm(tol[1], nx, y) == 0.0) return erPushCode(kName, 8, "Degenerated circle?");
  double swept = 0.0;
  if (angle != nullptr) {
    double th0 = 0.0;
    double th1 = 0.0;
    if (const int rc = TurnAngle(tol, n, a, b, &th0); rc != 0) return rc;
    if (const int rc = TurnAngle(tol, n, b, c, &th1); rc != 0) return rc;
    swept = th0 + th1;
    // A closed circle sweeps exactly a full turn.
    if (std::fabs(swept - kTwoPi) * r < tol[0]) swept = kTwoPi;
  }
  std::copy(O, O + 3, center);
  std::copy(x, x + 3, X);
  std::copy(y, y + 3, Y);
  if (radius != nullptr) *radius = r;
  if (angle != nullptr) *angle = swept;
  return 0;
}

int ap_CalcCircleData(const double tol[2], double dtol, const NW_CURVE* curve, const double O[3],
                      const double X[3], const double Y[3], double radius, double angle,
                      int32_t* isCircle) {
  using namespace nw_CircleData_cpp;
  constexpr const char* kName = "ap_CalcCircleData";
  if (isCircle == nullptr) return erPushCode(kName, 1, "Input error (pfIsCrcl) ");
  *isCircle = 0;
  if (tol == nullptr || curve == nullptr || O == nullptr || X == nullptr || Y == nullptr) {
    return erPushCode(kName, 1, "Input error (pfIsCrcl) ");
  }
  double n[3], xy[3];
  Cross(X, Y, xy);
  if (bfVecNrm(tol[1], xy, n) < tol[1]) return erPushCode(kName, 2, "1st and 2nd vector is illegal");

  const int32_t perSpan = (curve->ratflg == 1 ? 8 : 2) * curve->mord;
  for (int32_t s = curve->mord - 1; s < curve->ncpnt; ++s) {
    const double a = curve->knot[s];
    const double len = curve->knot[s + 1] - a;
    if (len < tol[1]) continue;
    for (int32_t k = 0; k < perSpan; ++k) {
      int32_t on = 0;
      if (const int rc = ap_CheckPointOnCircle(dtol, O, n, radius, a + k * len / perSpan, curve, &on);
          rc != 0) {
        erPush(kName, rc, "ap_CheckPointOnCircle");
        return 3;
      }
      if (on == 0) return 0;
    }
  }
  const double start = RangeStart(curve);
  const double end = RangeEnd(curve);
  int32_t on = 0;
  if (const int rc = ap_CheckPointOnCircle(dtol, O, n, radius, end, curve, &on); rc != 0) {
    erPush(kName, rc, "ap_CheckPointOnCircle");
    return 4;
  }
  if (on == 0) return 0;

  const double A = std::min(kTwoPi, angle);
  const int32_t m = 2 + static_cast<int32_t>(3.0 * A / std::numbers::pi);
  for (int32_t j = 0; j < m; ++j) {
    const double phi = std::min(A, j * A / (m - 1));
    double p[3];
    for (int c = 0; c < 3; ++c) p[c] = O[c] + radius * (std::cos(phi) * X[c] + std::sin(phi) * Y[c]);
    const double from = std::min(end, start + j * (end - start) / (m - 1));
    const int32_t before = StackSize();
    double d = 0.0;
    if (nwCvPrp1(curve, p, from, nullptr, nullptr, &d, nullptr) != 0) {
      erPopTo(before);
      return 0;
    }
    if (d > dtol) return 0;
  }
  *isCircle = 1;
  return 0;
}
