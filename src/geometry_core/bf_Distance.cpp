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
