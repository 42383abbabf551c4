#include "geometry_core/bf_VectorMath.h"

#include <cmath>
#include <numbers>

#include "geometry_core/bf_EffectiveTol.h"

namespace bf_VectorMath_cpp {

double st_Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double a[3], const double b[3], double out[3]) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

double st_Length(const double v[3]) { return std::sqrt(st_Dot(v, v)); }

/// Maps an atan2 result into [0, 2π); a tiny negative angle plus 2π can round
/// up to 2π itself, which belongs to 0.
double st_FullTurn(double angle) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  if (angle < 0.0) angle += kTwoPi;
  if (angle >= kTwoPi) angle = 0.0;
  return angle;
}

/// Angle in [0, π] between two unit vectors; atan2 keeps it accurate near 0 and π.
double st_UnitAngle(double eff, const double ua[3], const double ub[3]) {
  double w[3];
  st_Cross(ua, ub, w);
  const double sine = st_Length(w);
  const double cosine = st_Dot(ua, ub);
  if (sine < eff) return cosine < 0.0 ? std::numbers::pi : 0.0;
  return std::atan2(sine, cosine);
}

}  // namespace bf_VectorMath_cpp

int bfVecUnt(double tol, const double v[3], double out[3]) {
  using namespace bf_VectorMath_cpp;
  if (v == nullptr || out == nullptr) return 1;
  const double len = st_Length(v);
  if (!(len >= bfEffTol(tol))) return 1;
  for (int i = 0; i < 3; ++i) out[i] = v[i] / len;
  return 0;
}

int bfVecUnt2D(double tol, const double v[2], double out[2]) {
  if (v == nullptr || out == nullptr) return 1;
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1]);
  if (!(len >= bfEffTol(tol))) return 1;
  out[0] = v[0] / len;
  out[1] = v[1] / len;
  return 0;
}

double bfVecNrm(double tol, const double v[3], double out[3]) {
  using namespace bf_VectorMath_cpp;
  if (v == nullptr || out == nullptr) return 0.0;
  const double len = st_Length(v);
  if (!(len >= bfEffTol(tol))) return 0.0;
  for (int i = 0; i < 3; ++i) out[i] = v[i] / len;
  return len;
}

double bfVecNrm2D(double tol, const double v[2], double out[2]) {
  if (v == nullptr || out == nullptr) return 0.0;
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1]);
  if (!(len >= bfEffTol(tol))) return 0.0;
  out[0] = v[0] / len;
  out[1] = v[1] / len;
  return len;
}

double bfVecAng(double tol, const double a[3], const double b[3]) {
  double angle = 0.0;
  return bfVecRad(tol, a, b, &angle) == 0 ? angle : 0.0;
}

int bfVecRad(double tol, const double a[3], const double b[3], double* angle) {
  using namespace bf_VectorMath_cpp;
  if (angle == nullptr) return 1;
  double ua[3], ub[3];
  if (bfVecUnt(tol, a, ua) != 0 || bfVecUnt(tol, b, ub) != 0) return 1;
  *angle = st_UnitAngle(bfEffTol(tol), ua, ub);
  return 0;
}

int bfVecRad2(double tol, const double v[3], const double d1[3], const double d2[3],
              double* angle) {
  using namespace bf_VectorMath_cpp;
  if (v == nullptr || d1 == nullptr || d2 == nullptr || angle == nullptr) return 1;
  const double eff = bfEffTol(tol);
  double u[3], t[3];
  if (bfVecUnt(tol, d1, u) != 0) return 11;
  if (bfVecUnt(tol, d2, t) != 0) return 12;
  double w[3];
  st_Cross(u, t, w);
  if (st_Length(w) < eff) {
    *angle = st_Dot(u, t) < 0.0 ? std::numbers::pi : 0.0;
    return 0;
  }
  double n[3], nxu[3], s[3];
  bfVecUnt(tol, w, n);  // cannot fail: |w| >= eff was just tested
  st_Cross(n, u, nxu);
  if (bfVecUnt(tol, nxu, s) != 0) return 14;
  const double x = st_Dot(v, u);
  const double y = st_Dot(v, s);
  if (std::fabs(x) < eff && std::fabs(y) < eff) return 15;
  *angle = st_FullTurn(std::atan2(y, x));
  return 0;
}

int bfVecRad2_2D(double tol, const double v[2], const double r[2], double* angle) {
  using namespace bf_VectorMath_cpp;
  if (v == nullptr || r == nullptr || angle == nullptr) return 1;
  const double eff = bfEffTol(tol);
  double ur[2];
  if (bfVecUnt2D(tol, r, ur) != 0) return 11;
  const double x = v[0] * ur[0] + v[1] * ur[1];
  const double y = ur[0] * v[1] - ur[1] * v[0];
  if (std::fabs(x) < eff && std::fabs(y) < eff) return 15;
  *angle = st_FullTurn(std::atan2(y, x));
  return 0;
}

int bfVecAxis(double out[3], char letter) {
  if (out == nullptr) return 1;
  out[0] = out[1] = out[2] = 0.0;
  switch (letter) {
    case 'X': case 'x': out[0] = 1.0; break;
    case 'Y': case 'y': out[1] = 1.0; break;
    case 'Z': case 'z': out[2] = 1.0; break;
    default: break;
  }
  return 0;
}

int bfCalcLocalAxisSystemFromNormalVector(double tol, const double n[3], double u[3],
                                          double v[3]) {
  using namespace bf_VectorMath_cpp;
  if (n == nullptr || u == nullptr || v == nullptr) return 1;
  // Seed with the axis of n's smallest component; ties keep the earlier axis.
  int k = std::fabs(n[1]) < std::fabs(n[0]) ? 1 : 0;
  if (std::fabs(n[2]) < std::fabs(n[k])) k = 2;
  double e[3] = {0.0, 0.0, 0.0};
  e[k] = 1.0;
  st_Cross(n, e, v);
  st_Cross(v, n, u);
  if (tol > 0.0) {
    bfVecNrm(tol, u, u);
    bfVecNrm(tol, v, v);
  }
  return 0;
}

int ax_CalcLocalAxisSystemFromNormalVector(double tol, const double n[3], double u[3],
                                           double v[3]) {
  return bfCalcLocalAxisSystemFromNormalVector(tol, n, u, v);
}

int bfVecCylCoord(double tol, const double origin[3], const double a1[3], const double a2[3],
                  const double a3[3], const double point[3], double* height, double* radius,
                  double* angle) {
  using namespace bf_VectorMath_cpp;
  if (origin == nullptr || point == nullptr) return 1;
  const double d[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
  const double x = a1 != nullptr ? st_Dot(d, a1) : 0.0;
  const double y = a2 != nullptr ? st_Dot(d, a2) : 0.0;
  const double h = a3 != nullptr ? st_Dot(d, a3) : 0.0;
  const double r = std::hypot(x, y);
  if (angle != nullptr && r < bfEffTol(tol)) return 1;
  if (height != nullptr) *height = h;
  if (radius != nullptr) *radius = r;
  if (angle != nullptr) *angle = st_FullTurn(std::atan2(y, x));
  return 0;
}

int bfPntCentroid(int count, const double* points, double out[3]) {
  if (points == nullptr || out == nullptr || count <= 0) return 1;
  double sum[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 3; ++k) sum[k] += points[3 * static_cast<long long>(i) + k];
  for (int k = 0; k < 3; ++k) out[k] = sum[k] / count;
  return 0;
}

double bfPeriodicParam(double a, double b, double c) {
  const double period = c - b;
  if (!(period > 0.0) || (a >= b && a < c)) return a;
  double moved = a - std::floor((a - b) / period) * period;
  // Rounding can land exactly on c (or a hair below b); both mean the start.
  if (moved >= c || moved < b) moved = b;
  return moved;
}
