// Plane fits by principal axes. The eigenvalues of the 3 × 3 scatter matrix
// come from its characteristic cubic, the eigenvectors from cross products of
// the rows of S - λI.
#include "geometry_core/vm_PlaneFromPoints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry_core/bf_EffectiveTol.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/vm_SolveCubic.h"

namespace vm_PlaneFromPoints_cpp {

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;

constexpr const char* kSpherical =
    "cannot define thin direction because input points are be spherically symmetric";

/// Two spreads (model length) count as equal below this share of the
/// coincident tolerance: finer than any point the model tells apart.
constexpr double kEqualSpreadShare = 0.1;

struct Scatter {
  double c[3];     // centroid
  double s[3][3];  // Σ (p - c)(p - c)ᵀ
};

Scatter MakeScatter(int32_t count, const double* points) {
  Scatter m{};
  const std::size_t n = static_cast<std::size_t>(count);
  for (std::size_t k = 0; k < n; ++k)
    for (int r = 0; r < 3; ++r) m.c[r] += points[3 * k + r];
  for (double& x : m.c) x /= static_cast<double>(count);
  for (std::size_t k = 0; k < n; ++k) {
    double d[3];
    for (int r = 0; r < 3; ++r) d[r] = points[3 * k + r] - m.c[r];
    for (int r = 0; r < 3; ++r)
      for (int q = 0; q < 3; ++q) m.s[r][q] += d[r] * d[q];
  }
  return m;
}

double Det(const double s[3][3]) {
  return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
         s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
         s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
}

/// (-1, trace, -m2, det): the characteristic polynomial det(S - λI) in λ.
void CharPoly(const double s[3][3], double coef[4]) {
  coef[0] = -1.0;
  coef[1] = s[0][0] + s[1][1] + s[2][2];
  coef[2] = -(s[0][0] * s[1][1] + s[1][1] * s[2][2] + s[2][2] * s[0][0] - s[0][1] * s[0][1] -
              s[0][2] * s[0][2] - s[1][2] * s[1][2]);
  coef[3] = Det(s);
}

/// The longest of candidates a, b, c (a later one only when strictly longer).
const double* Longest(const double* a, const double* b, const double* c) {
  const double* best = a;
  if (Dot(b, b) > Dot(best, best)) best = b;
  if (Dot(c, c) > Dot(best, best)) best = c;
  return best;
}

/// The longest cross product of v with the coordinate axes X, Y, Z.
void LongestAxisCross(const double v[3], double out[3]) {
  constexpr double kAxes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double c[3][3];
  for (int i = 0; i < 3; ++i) Cross(v, kAxes[i], c[i]);
  const double* best = Longest(c[0], c[1], c[2]);
  std::copy(best, best + 3, out);
}

/// Rows of S - λI and the longest cross product of two of them.
void RowCross(const double s[3][3], double lambda, double rows[3][3], double out[3]) {
  for (int r = 0; r < 3; ++r)
    for (int q = 0; q < 3; ++q) rows[r][q] = s[r][q] - (r == q ? lambda : 0.0);
  double c[3][3];
  Cross(rows[1], rows[2], c[0]);
  Cross(rows[2], rows[0], c[1]);
  Cross(rows[0], rows[1], c[2]);
  const double* best = Longest(c[0], c[1], c[2]);
  std::copy(best, best + 3, out);
}

/// Unit eigenvector of λ; false when none can be had.
bool Eigenvector(double tol, const double s[3][3], double lambda, double out[3]) {
  double rows[3][3];
  double v[3];
  RowCross(s, lambda, rows, v);
  if (bfVecUnt(tol, v, out) == 0) return true;
  if (!(tol > 0.0 && tol < 1.0)) return false;
  // A tiny but clean direction still counts for tolerances meant as relative.
  const double len = std::sqrt(Dot(v, v));
  const double floor = std::pow(bfEffTol(tol), 4);
  if (!(len > floor)) return false;
  for (int i = 0; i < 3; ++i) out[i] = v[i] / len;
  return true;
}

/// out := unit(a × b); false when too short.
bool UnitCross(double tol, const double a[3], const double b[3], double out[3]) {
  double c[3];
  Cross(a, b, c);
  return bfVecUnt(tol, c, out) == 0;
}

int PrincipalFrame(double tol, int32_t count, const Scatter& m, double axis1[3], double axis2[3],
                   double normal[3]) {
  constexpr const char* kName = "vmInfinitePlaneFromPoints";
  double coef[4];
  CharPoly(m.s, coef);
  int32_t nroot = 0;
  double lambda[3] = {0.0, 0.0, 0.0};
  if (vmSolEqu3(tol, coef, &nroot, lambda) != 0 || nroot < 1) return erPushCode(kName, 11, "vmSolEqu3");
  double sigma[3];
  for (int i = 0; i < 3; ++i) sigma[i] = lambda[i] < tol ? 0.0 : std::sqrt(lambda[i] / count);
  const double same = kEqualSpreadShare * nhGetCoincidentTol();
  const bool eq[3] = {std::fabs(sigma[1] - sigma[2]) < same, std::fabs(sigma[2] - sigma[0]) < same,
                      std::fabs(sigma[0] - sigma[1]) < same};
  const int nEqual = int(eq[0]) + int(eq[1]) + int(eq[2]);
  if (nEqual >= 2) return erPushCode(kName, 22, kSpherical);
  if (nEqual == 1) {
    const int e = eq[0] ? 0 : (eq[1] ? 1 : 2);
    double ve[3];
    if (!Eigenvector(tol, m.s, lambda[e], ve)) return erPushCode(kName, 22, "internal error");
    double t[3];
    LongestAxisCross(ve, t);
    if (bfVecUnt(tol, t, t) != 0) return erPushCode(kName, 23, "bfVecUnt");
    if (lambda[(e + 1) % 3] > lambda[e]) {
      // A flat disc: the distinct direction is the normal.
      if (!UnitCross(tol, ve, t, axis2)) return erPushCode(kName, 24, "bfVecUnt");
      std::copy(ve, ve + 3, normal);
      std::copy(t, t + 3, axis1);
      return 0;
    }
    // Spread along one line: the distinct direction is the first axis.
    if (!UnitCross(tol, ve, t, normal)) return erPushCode(kName, 25, "bfVecUnt");
    std::copy(ve, ve + 3, axis1);
    std::copy(t, t + 3, axis2);
    return 0;
  }
  double vec[3][3];
  for (int i = 0; i < 3; ++i)
    if (!Eigenvector(tol, m.s, lambda[i], vec[i])) return erPushCode(kName, 22, "internal error");
  int least = -1;
  for (int i = 0; i < 3; ++i)
    if (lambda[i] < lambda[(i + 1) % 3] && lambda[i] < lambda[(i + 2) % 3]) least = i;
  if (least < 0) return erPushCode(kName, 31, "internal error");
  const int j = (least + 1) % 3, k = (least + 2) % 3;
  const int large = lambda[j] >= lambda[k] ? j : k;
  const int middle = large == j ? k : j;
  double n[3];
  if (!UnitCross(tol, vec[large], vec[middle], n)) return erPushCode(kName, 32, "bfVecUnt");
  double a2[3];
  if (!UnitCross(tol, n, vec[large], a2)) return erPushCode(kName, 32, "bfVecUnt");
  std::copy(vec[large], vec[large] + 3, axis1);
  std::copy(a2, a2 + 3, axis2);
  std::copy(n, n + 3, normal);
  return 0;
}

}  // namespace vm_PlaneFromPoints_cpp

int vmInfinitePlaneFromPoints(double tol, int32_t count, const double* points, double centroid[3],
                              double axis1[3], double axis2[3], double normal[3]) {
  using namespace vm_PlaneFromPoints_cpp;
  constexpr const char* kName = "vmInfinitePlaneFromPoints";
  if (count <= 2) return erPushCode(kName, 1, "Point number is less than 3");
  if (points == nullptr || centroid == nullptr || axis1 == nullptr || axis2 == nullptr ||
      normal == nullptr) {
    return erPushCode(kName, 2, "NULL pointer");
  }
  const Scatter m = MakeScatter(count, points);
  std::copy(m.c, m.c + 3, centroid);
  return PrincipalFrame(tol, count, m, axis1, axis2, normal);
}

int vmInfinitePlaneFromPointsEx7(double tol, int32_t count, const double* points,
                                 double origin[3], double axis1[3], double axis2[3],
                                 double normal[3]) {
  using namespace vm_PlaneFromPoints_cpp;
  constexpr const char* kName = "vmInfinitePlaneFromPointsEx7";
  if (count < 3) return erPushCode(kName, 1, "Point number is less than 3");
  if (points == nullptr || origin == nullptr || axis1 == nullptr || axis2 == nullptr ||
      normal == nullptr) {
    return erPushCode(kName, 2, "NULL pointer");
  }
  const Scatter m = MakeScatter(count, points);
  std::copy(m.c, m.c + 3, origin);
  double mu = 0.0;
  if (std::fabs(Det(m.s)) >= tol) {
    double coef[4];
    CharPoly(m.s, coef);
    int32_t nroot = 0;
    double lambda[3] = {0.0, 0.0, 0.0};
    if (vmSolEqu3(tol, coef, &nroot, lambda) != 0 || nroot < 1) return erPushCode(kName, 11, "vmSolEqu3");
    mu = *std::min_element(lambda, lambda + nroot);
  }
  double rows[3][3];
  double cand[3];
  RowCross(m.s, mu, rows, cand);
  if (std::sqrt(Dot(cand, cand)) < tol) {
    // Rank one at most: any direction across the one spread row is thin.
    const double* row = Longest(rows[0], rows[1], rows[2]);
    LongestAxisCross(row, cand);
  }
  double n[3];
  if (bfVecUnt(tol, cand, n) != 0) return erPushCode(kName, 13, kSpherical);
  double a1[3];
  LongestAxisCross(n, a1);
  if (bfVecUnt(tol, a1, a1) != 0) return erPushCode(kName, 17, "bfVecUnt");
  double a2[3];
  Cross(n, a1, a2);
  std::copy(n, n + 3, normal);
  std::copy(a1, a1 + 3, axis1);
  std::copy(a2, a2 + 3, axis2);

  struct Fit {
    double point[3], dir[3], side[3], residual = -1.0;
  } fit1, fit2;
  if (st_CalcAxisVector(tol, count, points, m.c, n, a1, a2, fit1.point, fit1.dir, fit1.side,
                        &fit1.residual) != 0) {
    fit1.residual = -1.0;
  }
  if (st_CalcAxisVector(tol, count, points, m.c, n, a2, a1, fit2.point, fit2.dir, fit2.side,
                        &fit2.residual) != 0) {
    fit2.residual = -1.0;
  }
  const double e = fit1.residual, d = fit2.residual;
  const Fit* chosen = nullptr;
  if (e > 0.0 && d < 0.0) chosen = &fit1;
  else if (e < 0.0 && d > 0.0) chosen = &fit2;
  else if (e > 0.0 && d > 0.0) chosen = e < d ? &fit1 : &fit2;
  if (chosen != nullptr) {
    std::copy(chosen->point, chosen->point + 3, origin);
    std::copy(chosen->dir, chosen->dir + 3, axis1);
    std::copy(chosen->side, chosen->side + 3, axis2);
  }
  return 0;
}

int st_CalcAxisVector(double tol, int32_t count, const double* points, const double origin[3],
                      const double normal[3], const double u[3], const double v[3],
                      double linePoint[3], double lineDir[3], double sideDir[3], double* residual) {
  using namespace vm_PlaneFromPoints_cpp;
  if (count <= 0 || residual == nullptr || points == nullptr || origin == nullptr ||
      normal == nullptr || u == nullptr || v == nullptr || linePoint == nullptr ||
      lineDir == nullptr || sideDir == nullptr) {
    return erPushCode("st_CalcAxisVector", 1, "Illegal input");
  }
  const std::size_t n = static_cast<std::size_t>(count);
  const auto coords = [&](std::size_t k, double& pu, double& pv) {
    double d[3];
    for (int r = 0; r < 3; ++r) d[r] = points[3 * k + r] - origin[r];
    pu = Dot(d, u);
    pv = Dot(d, v);
  };
  double su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    double pu = 0.0, pv = 0.0;
    coords(k, pu, pv);
    su += pu;
    sv += pv;
    suu += pu * pu;
    suv += pu * pv;
  }
  const double den = suu - su * su;
  if (!(den >= tol) || den == 0.0) return -1;  // never divide by an exact zero
  const double h = (suu * sv - suv * su) / den;
  const double f = (suv - sv * su) / den;
  double dir[3];
  for (int r = 0; r < 3; ++r) dir[r] = u[r] + f * v[r];
  if (bfVecUnt(tol, dir, dir) != 0) return -2;
  for (int r = 0; r < 3; ++r) linePoint[r] = origin[r] + h * v[r];
  std::copy(dir, dir + 3, lineDir);
  Cross(normal, dir, sideDir);
  double sum = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    double pu = 0.0, pv = 0.0;
    coords(k, pu, pv);
    sum += (pv - h - f * pu) * (pv - h - f * pu);
  }
  *residual = sum;
  return 0;
}
