// Overlap tests of axis-aligned min-max boxes: box against box in any
// dimension, and a 3D segment against a box.
#include "geometry_core/bf_Box.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/bf_EffectiveTol.h"

int bfBoxOverlap(double tol, int32_t n, const double* boxA, const double* boxB) {
  if (boxA == nullptr || boxB == nullptr || n < 1) return 0;
  const double eff = bfEffTol(tol);
  for (int32_t i = 0; i < n; ++i) {
    const double aMin = boxA[i], aMax = boxA[n + i], bMin = boxB[i], bMax = boxB[n + i];
    // Disjoint when the span of both exceeds the sum of their extents by more than eff.
    if (std::max(aMax, bMax) - std::min(aMin, bMin) > (aMax - aMin) + (bMax - bMin) + eff) return 0;
  }
  return 1;
}

int bfBoxSegOverlap(double tol, const double box[6], const double s0[3], const double s1[3]) {
  double c[3], e[3], m[3], d[3], a[3];
  for (int i = 0; i < 3; ++i) {
    c[i] = 0.5 * (box[i] + box[3 + i]);
    e[i] = 0.5 * (box[3 + i] - box[i]);
    const double mid = 0.5 * (s0[i] + s1[i]);
    m[i] = mid - c[i];
    d[i] = s1[i] - mid;
    a[i] = std::fabs(d[i]);
  }
  for (int i = 0; i < 3; ++i)
    if (std::fabs(m[i]) > a[i] + e[i]) return 0;
  if (std::fabs(m[1] * d[2] - m[2] * d[1]) > e[1] * (a[2] + tol) + e[2] * (a[1] + tol)) return 0;
  if (std::fabs(m[2] * d[0] - m[0] * d[2]) > e[0] * (a[2] + tol) + e[2] * (a[0] + tol)) return 0;
  if (std::fabs(m[0] * d[1] - m[1] * d[0]) > e[0] * (a[1] + tol) + e[1] * (a[0] + tol)) return 0;
  return 1;
}
