// Distances and closest points between points and lines.
#include "geometry_core/bf_Distance.h"

#include <cmath>

#include "geometry_core/bf_EffectiveTol.h"

int bfVecPtL(double tol, const double p[3], const double l[3], const double d[3], double foot[3],
             double* dist) {
  if (p == nullptr || l == nullptr || d == nullptr) return 1;
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(len >= bfEffTol(tol))) return 1;
  const double u[3] = {d[0] / len, d[1] / len, d[2] / len};
  const double t = (p[0] - l[0]) * u[0] + (p[1] - l[1]) * u[1] + (p[2] - l[2]) * u[2];
  const double f[3] = {l[0] + t * u[0], l[1] + t * u[1], l[2] + t * u[2]};
  if (foot != nullptr)
    for (int k = 0; k < 3; ++k) foot[k] = f[k];
  if (dist != nullptr) *dist = std::hypot(p[0] - f[0], p[1] - f[1], p[2] - f[2]);
  return 0;
}

int bfVecPointToInfLine(double tol, const double P[3], const double L[3], const double D[3],
                        double* t, double* dist, double F[3]) {
  if (P == nullptr || L == nullptr || D == nullptr) return 1;
  const double dd = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
  double s = 0.0;
  if (std::sqrt(dd) >= bfEffTol(tol)) {
    s = ((P[0] - L[0]) * D[0] + (P[1] - L[1]) * D[1] + (P[2] - L[2]) * D[2]) / dd;
  }
  const double f[3] = {L[0] + s * D[0], L[1] + s * D[1], L[2] + s * D[2]};
  if (t != nullptr) *t = s;
  if (dist != nullptr) *dist = std::hypot(P[0] - f[0], P[1] - f[1], P[2] - f[2]);
  if (F != nullptr)
    for (int k = 0; k < 3; ++k) F[k] = f[k];
  return 0;
}

int bfVecInfLineToInfLine(double tol, const double P1[3], const double D1[3], const double P2[3],
                          const double D2[3], int* parallel, double* t1, double* t2, double Q1[3],
                          double Q2[3], double* dist) {
  if (P1 == nullptr || D1 == nullptr) return 1;
  if (P2 == nullptr || D2 == nullptr) return 2;
  const double len1 = std::hypot(D1[0], D1[1], D1[2]);
  const double len2 = std::hypot(D2[0], D2[1], D2[2]);
  if (!(len1 >= tol) || len1 == 0.0) return 1;
  if (!(len2 >= tol) || len2 == 0.0) return 2;
  const double u[3] = {D1[0] / len1, D1[1] / len1, D1[2] / len1};
  const double v[3] = {D2[0] / len2, D2[1] / len2, D2[2] / len2};
  const double w[3] = {P1[0] - P2[0], P1[1] - P2[1], P1[2] - P2[2]};
  const double c = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const double r = 1.0 - c * c;
  const double a = w[0] * u[0] + w[1] * u[1] + w[2] * u[2];
  const double b = w[0] * v[0] + w[1] * v[1] + w[2] * v[2];
  const bool isParallel = std::fabs(r) <= tol;
  const double s1 = isParallel ? 0.0 : (c * b - a) / r;
  const double s2 = isParallel ? b : (b - c * a) / r;
  double q1[3];
  double q2[3];
  for (int k = 0; k < 3; ++k) {
    q1[k] = P1[k] + s1 * u[k];
    q2[k] = P2[k] + s2 * v[k];
  }
  if (parallel != nullptr) *parallel = isParallel ? 1 : 0;
  if (t1 != nullptr) *t1 = s1 / len1;
  if (t2 != nullptr) *t2 = s2 / len2;
  if (Q1 != nullptr)
    for (int k = 0; k < 3; ++k) Q1[k] = q1[k];
  if (Q2 != nullptr)
    for (int k = 0; k < 3; ++k) Q2[k] = q2[k];
  if (dist != nullptr) *dist = std::hypot(q1[0] - q2[0], q1[1] - q2[1], q1[2] - q2[2]);
  return 0;
}
