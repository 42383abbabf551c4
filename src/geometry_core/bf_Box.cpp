// Axis-aligned min-max boxes: overlap, merge and point-set boxes in any
// dimension, a 3D segment against a box and the slab clipping of lines.
#include "geometry_core/bf_Box.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry_core/bf_EffectiveTol.h"

namespace bf_Box_cpp {

/// Slab clipping of the line p + t·d̂ (t ≥ start) against an N-dimensional box.
template <int N>
int LineClip(double tol, const double* box, const double* p, const double* d, double start,
             double* t0, double* entry, double* t1, double* exit) {
  if (box == nullptr || p == nullptr || d == nullptr) return 0;
  double len = 0.0;
  for (int i = 0; i < N; ++i) len += d[i] * d[i];
  len = std::sqrt(len);
  if (!(len >= bfEffTol(tol))) return 0;
  double u[N];
  for (int i = 0; i < N; ++i) u[i] = d[i] / len;
  double lo = start;
  double hi = INFINITY;
  for (int i = 0; i < N; ++i) {
    if (std::fabs(u[i]) < tol) {
      if (p[i] < box[i] || p[i] > box[N + i]) return 0;
      continue;
    }
    double ta = (box[i] - p[i]) / u[i];
    double tb = (box[N + i] - p[i]) / u[i];
    if (ta > tb) std::swap(ta, tb);
    lo = std::max(lo, ta);
    hi = std::min(hi, tb);
    if (lo > hi) return 0;
  }
  if (t0 != nullptr) *t0 = lo;
  if (t1 != nullptr) *t1 = hi;
  for (int i = 0; i < N; ++i) {
    if (entry != nullptr) entry[i] = p[i] + lo * u[i];
    if (exit != nullptr) exit[i] = p[i] + hi * u[i];
  }
  return 1;
}

}  // namespace bf_Box_cpp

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

int bfBoxOverlap3(double tol, const double boxA[6], const double boxB[6]) {
  return bfBoxOverlap(tol, 3, boxA, boxB);
}

int bfPntInBox(double tol, int32_t n, const double* point, const double* box) {
  if (point == nullptr || box == nullptr || n < 1) return 0;
  const double eff = bfEffTol(tol);
  for (int32_t i = 0; i < n; ++i) {
    if (!(point[i] >= box[i] - eff && point[i] <= box[n + i] + eff)) return 0;
  }
  return 1;
}

int bfPntInBox3(double tol, const double point[3], const double box[6]) {
  return bfPntInBox(tol, 3, point, box);
}

int bfBxnAdd(int32_t n, const double* boxA, const double* boxB, double* out) {
  if (boxA == nullptr || boxB == nullptr || out == nullptr || n <= 0) return 1;
  for (int32_t i = 0; i < n; ++i) {
    out[i] = std::min(boxA[i], boxB[i]);
    out[n + i] = std::max(boxA[n + i], boxB[n + i]);
  }
  return 0;
}

int bfBoxMerge3(const double boxA[6], const double boxB[6], double out[6]) {
  return bfBxnAdd(3, boxA, boxB, out);
}

int bfBoxCpy(int32_t n, const double* box, double* out) {
  if (box == nullptr || out == nullptr || n <= 0) return 1;
  std::copy(box, box + 2 * static_cast<std::size_t>(n), out);
  return 0;
}

int bfBoxCpy3(const double box[6], double out[6]) { return bfBoxCpy(3, box, out); }

int bfBoxIni(int32_t n, double* box) {
  if (box == nullptr || n <= 0) return 1;
  std::fill(box, box + 2 * static_cast<std::size_t>(n), 0.0);
  return 0;
}

int bfBxnPnt(int32_t count, int32_t n, const double* points, double* box) {
  if (points == nullptr || box == nullptr || count <= 0 || n < 1) return 1;
  const std::size_t dim = static_cast<std::size_t>(n);
  for (std::size_t i = 0; i < dim; ++i) box[i] = box[dim + i] = points[i];
  for (std::size_t k = 1; k < static_cast<std::size_t>(count); ++k) {
    const double* p = points + k * dim;
    for (std::size_t i = 0; i < dim; ++i) {
      box[i] = std::min(box[i], p[i]);
      box[dim + i] = std::max(box[dim + i], p[i]);
    }
  }
  return 0;
}

int bfBoxPnt(int32_t count, const double* points, double box[6]) {
  return bfBxnPnt(count, 3, points, box);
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

int bfBoxLineClip(double tol, const double box[6], const double p[3], const double d[3],
                  double start, double* t0, double entry[3], double* t1, double exit[3]) {
  return bf_Box_cpp::LineClip<3>(tol, box, p, d, start, t0, entry, t1, exit);
}

int bfBoxRayHit(double tol, const double box[6], const double p[3], const double d[3], double* t0,
                double entry[3]) {
  return bf_Box_cpp::LineClip<3>(tol, box, p, d, 0.0, t0, entry, nullptr, nullptr);
}

int bfBoxLineClip2D(double tol, const double box[4], const double p[2], const double d[2],
                    double start, double* t0, double entry[2], double* t1, double exit[2]) {
  return bf_Box_cpp::LineClip<2>(tol, box, p, d, start, t0, entry, t1, exit);
}

int bfBoxRayHit2D(double tol, const double box[4], const double p[2], const double d[2],
                  double* t0, double entry[2]) {
  return bf_Box_cpp::LineClip<2>(tol, box, p, d, 0.0, t0, entry, nullptr, nullptr);
}

int bfBoxLineHit2D(double tol, const double box[4], const double p[2], const double d[2],
                   double* t0, double entry[2], double* t1, double exit[2]) {
  return bf_Box_cpp::LineClip<2>(tol, box, p, d, -INFINITY, t0, entry, t1, exit);
}
