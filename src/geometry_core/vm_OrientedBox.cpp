// Oriented boxes: builders pick their axes from the shape of the point set
// (one point, a line, or the principal axes of a plane fit); the tests stop at
// the first separating axis and allocate nothing.
#include "geometry_core/vm_OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Box.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/vm_PlaneFromPoints.h"

namespace vm_OrientedBox_cpp {

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;

/// Cross-product axes of two boxes shorter than this (a sine, unitless) are
/// skipped: the boxes' own axes already separate nearly parallel faces.
constexpr double kMinCrossAxis = 0.01;

const double* Axis(const double obb[15], int i) { return obb + kObbAxis + 3 * i; }

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void SetWorldAxes(double obb[15]) {
  std::fill(obb + kObbAxis, obb + kObbAxis + 9, 0.0);
  for (int i = 0; i < 3; ++i) obb[kObbAxis + 4 * i] = 1.0;
}

/// |L · (cb - ca)| > rA + rB + tol for the unit axis L: separated.
bool Separates(double tol, const double l[3], const double a[15], const double b[15]) {
  double ra = 0.0, rb = 0.0;
  for (int i = 0; i < 3; ++i) {
    ra += std::fabs(Dot(l, Axis(a, i))) * a[kObbHalf + i];
    rb += std::fabs(Dot(l, Axis(b, i))) * b[kObbHalf + i];
  }
  double d[3];
  for (int k = 0; k < 3; ++k) d[k] = b[kObbCentre + k] - a[kObbCentre + k];
  return std::fabs(Dot(l, d)) > ra + rb + tol;
}

/// The OBB of a buffer of Cartesian points under the caller's name and codes.
int BoxOfBuffer(const char* name, const double tols[2], double margin,
                const std::vector<double>& pts, double obb[15]) {
  if (vmOBBPnt(tols, margin, static_cast<int32_t>(pts.size() / 3), pts.data(), obb) != 0)
    return erPushCode(name, 6, "vmOBBPnt");
  return 0;
}

/// Reserves room for n points; false when there is no memory for them.
bool Reserve(std::vector<double>& pts, std::size_t n) {
  try {
    pts.reserve(3 * n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

/// Appends h / h[3] (h homogeneous); false for a weight below zeroTol.
bool AppendCartesian(const double h[4], double zeroTol, std::vector<double>& pts) {
  if (zeroTol > std::fabs(h[3])) return false;
  pts.insert(pts.end(), {h[0] / h[3], h[1] / h[3], h[2] / h[3]});
  return true;
}

}  // namespace vm_OrientedBox_cpp

int st_AABBToOBB(double margin, const double min[3], const double max[3], double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  if (min == nullptr || max == nullptr || obb == nullptr)
    return erPushCode("st_AABBToOBB", 1, "null pointer");
  SetWorldAxes(obb);
  for (int i = 0; i < 3; ++i) {
    obb[kObbCentre + i] = 0.5 * (min[i] + max[i]);
    obb[kObbHalf + i] = obb[kObbCentre + i] - min[i] + margin;
  }
  return 0;
}

int st_SegmentOBB(const double tols[2], double margin, const double p0[3], const double p1[3],
                  double length, double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "st_SegmentOBB";
  if (tols == nullptr || p0 == nullptr || p1 == nullptr || obb == nullptr)
    return erPushCode(kName, 1, "null pointer");
  const double ep = tols[0], eu = tols[1];
  double a1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  if (bfVecNrm(eu, a1, a1) == 0.0) return erPushCode(kName, 2, "bfVecNrm");
  double a2[3] = {0.0, 0.0, 0.0}, a3[3] = {0.0, 0.0, 0.0};
  int along = -1;
  for (int i = 0; i < 3 && along < 0; ++i)
    if (std::fabs(std::fabs(a1[i]) - 1.0) < eu) along = i;
  if (along >= 0) {
    a2[(along + 1) % 3] = 1.0;
    a3[(along + 2) % 3] = 1.0;
  } else {
    const double t[3] = {0.0, a1[2], -a1[1]};
    bfVecNrm(eu, t, a2);
    Cross(a1, a2, a3);
    bfVecNrm(eu, a3, a3);
  }
  std::copy(a1, a1 + 3, obb + kObbAxis);
  std::copy(a2, a2 + 3, obb + kObbAxis + 3);
  std::copy(a3, a3 + 3, obb + kObbAxis + 6);
  for (int k = 0; k < 3; ++k) obb[kObbCentre + k] = 0.5 * (p0[k] + p1[k]);
  obb[kObbHalf] = margin + ep + 0.5 * length;
  obb[kObbHalf + 1] = obb[kObbHalf + 2] = margin + ep;
  return 0;
}

int st_FitOBBToAxes(double margin, int32_t count, const double* points, double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  if (points == nullptr || obb == nullptr || count <= 0)
    return erPushCode("st_FitOBBToAxes", 1, "null pointer");
  const std::size_t n = static_cast<std::size_t>(count);
  double centre[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i) {
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t k = 0; k < n; ++k) {
      const double s = Dot(points + 3 * k, Axis(obb, i));
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    for (int c = 0; c < 3; ++c) centre[c] += 0.5 * (lo + hi) * Axis(obb, i)[c];
  }
  std::copy(centre, centre + 3, obb + kObbCentre);
  for (int i = 0; i < 3; ++i) {
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t k = 0; k < n; ++k) {
      double d[3];
      for (int c = 0; c < 3; ++c) d[c] = points[3 * k + c] - centre[c];
      const double s = Dot(d, Axis(obb, i));
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    obb[kObbHalf + i] = std::max(-lo, hi) + margin;
  }
  return 0;
}

int st_ArePntsOn1PntOrLine(const double tols[2], int32_t count, const double* points,
                           int32_t* state, double ends[6]) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "st_ArePntsOn1PntOrLine";
  if (tols == nullptr || points == nullptr || state == nullptr || ends == nullptr || count <= 0)
    return erPushCode(kName, 1, "null pointer");
  const double ep = tols[0], eu = tols[1];
  const std::size_t n = static_cast<std::size_t>(count);
  double start[3], end[3] = {0.0, 0.0, 0.0}, dir[3] = {0.0, 0.0, 0.0};
  std::copy(points, points + 3, start);
  *state = 2;
  for (std::size_t k = 1; k < n; ++k) {
    const double* p = points + 3 * k;
    if (*state == 2) {
      if (Dist(p, start) > ep) {
        std::copy(p, p + 3, end);
        for (int c = 0; c < 3; ++c) dir[c] = end[c] - start[c];
        *state = 1;
      }
      continue;
    }
    double dist = 0.0;
    if (bfVecPtL(eu, p, start, dir, nullptr, &dist) != 0) return erPushCode(kName, 2, "bfVecPtL");
    if (dist > ep) {
      *state = 0;
      break;
    }
    double unit[3];
    if (bfVecNrm(eu, dir, unit) == 0.0) return erPushCode(kName, 3, "bfVecNrm");
    double rel[3];
    for (int c = 0; c < 3; ++c) rel[c] = p[c] - start[c];
    const double s = Dot(rel, unit);
    if (s < 0.0) {
      std::copy(p, p + 3, start);
    } else if (s > Dist(end, start)) {
      std::copy(p, p + 3, end);
    }
    for (int c = 0; c < 3; ++c) dir[c] = end[c] - start[c];
  }
  if (*state == 2) {
    if (bfBoxPnt(count, points, ends) != 0) return erPushCode(kName, 11, "bfBoxPnt");
    return 0;
  }
  std::copy(start, start + 3, ends);
  std::copy(end, end + 3, ends + 3);
  if (*state != 1) return 0;
  for (std::size_t k = 0; k < n; ++k) {
    double dist = 0.0;
    if (bfVecPtL(eu, points + 3 * k, start, dir, nullptr, &dist) != 0)
      return erPushCode(kName, 12, "bfVecPtL");
    if (dist > ep) {
      *state = 0;
      break;
    }
  }
  return 0;
}

int vmOBBPnt(const double tols[2], double margin, int32_t count, const double* points,
             double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "vmOBBPnt";
  if (tols == nullptr || points == nullptr || obb == nullptr) return erPushCode(kName, 1, "null pointer");
  if (count <= 0) return erPushCode(kName, 2, "invalid input");
  double box[6];
  if (count == 1) return st_AABBToOBB(margin, points, points, obb);
  if (count == 2) {
    const double d = Dist(points, points + 3);
    if (d >= tols[0]) return st_SegmentOBB(tols, margin, points, points + 3, d, obb);
    if (bfBoxPnt(count, points, box) != 0) return erPushCode(kName, 3, "bfBoxPnt");
    return st_AABBToOBB(margin, box, box + 3, obb);
  }
  int32_t state = 0;
  double ends[6];
  if (st_ArePntsOn1PntOrLine(tols, count, points, &state, ends) != 0)
    return erPushCode(kName, 4, "st_ArePntsOn1PntOrLine");
  if (state == 1) return st_SegmentOBB(tols, margin, ends, ends + 3, Dist(ends, ends + 3), obb);
  if (state == 2) {
    if (bfBoxPnt(count, points, box) != 0) return erPushCode(kName, 3, "bfBoxPnt");
    return st_AABBToOBB(margin, box, box + 3, obb);
  }
  int32_t before = 0;
  erGetNumEntry(&before);
  double centroid[3];
  if (vmInfinitePlaneFromPoints(tols[1], count, points, centroid, obb + kObbAxis,
                                obb + kObbAxis + 3, obb + kObbAxis + 6) != 0) {
    erPopTo(before);
    SetWorldAxes(obb);
  }
  return st_FitOBBToAxes(margin, count, points, obb);
}

int vmMakeOBBFromPrnVecAndPnt(double margin, int32_t count, const double* points,
                              const double axes[9], double obb[15]) {
  if (points == nullptr || axes == nullptr || obb == nullptr || count <= 0)
    return erPushCode("vmMakeOBBFromPrnVecAndPnt", 1, "NULL pointer");
  std::copy(axes, axes + 9, obb + kObbAxis);
  return st_FitOBBToAxes(margin, count, points, obb);
}

int vmOBBNbc(const double tols[2], double margin, const NW_CURVE* curve, double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "vmOBBNbc";
  if (tols == nullptr || curve == nullptr || obb == nullptr) return erPushCode(kName, 1, "null pointer");
  int32_t ncpnt = 0;
  if (nwGetInt(curve, nullptr, &ncpnt, nullptr) != 0) return erPushCode(kName, 2, "nwGetInt");
  if (ncpnt < 2) return erPushCode(kName, 3, "internal error");
  std::vector<double> pts;
  if (!Reserve(pts, static_cast<std::size_t>(ncpnt))) return erPushCode(kName, 4, "calloc");
  const bool rational = ac_CurvePoint_h::IsRational(curve);
  for (std::size_t i = 0; i < static_cast<std::size_t>(ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(curve, i, h);
    if (!rational) h[3] = 1.0;
    if (!AppendCartesian(h, tols[1], pts)) return erPushCode(kName, 5, "weight is zero");
  }
  return BoxOfBuffer(kName, tols, margin, pts, obb);
}

int vmOBBNbf(const double tols[2], double margin, const NF_SURFACE* surface, double obb[15]) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "vmOBBNbf";
  if (tols == nullptr || surface == nullptr || obb == nullptr) return erPushCode(kName, 1, "null pointer");
  int32_t ucpnt = 0, vcpnt = 0;
  if (nfGetInt(surface, nullptr, nullptr, &ucpnt, &vcpnt, nullptr, nullptr) != 0)
    return erPushCode(kName, 2, "nfGetInt");
  const std::size_t n = static_cast<std::size_t>(ucpnt) * static_cast<std::size_t>(vcpnt);
  if (n <= 3 || surface->cpnt == nullptr) return erPushCode(kName, 3, "internal error");
  std::vector<double> pts;
  if (!Reserve(pts, n)) return erPushCode(kName, 4, "calloc");
  for (std::size_t k = 0; k < n; ++k) {
    if (!AppendCartesian(surface->cpnt + 4 * k, tols[1], pts)) return erPushCode(kName, 5, "weight is zero");
  }
  return BoxOfBuffer(kName, tols, margin, pts, obb);
}

int st_CheckFlattenedBoxInf(const double tols[2], double margin, const NF_SURFACE* surface,
                            double ub, double ue, double vb, double ve, const double point[3],
                            int32_t* inside) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "st_CheckFlattenedBoxInf";
  if (tols == nullptr || surface == nullptr || point == nullptr || inside == nullptr ||
      surface->cpnt == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  *inside = 0;
  int32_t is = 0, js = 0, ie = 0, je = 0;
  if (nfGetIs(tols, 0, ub, vb, &is, &js, surface) != 0) return erPushCode(kName, 11, "nfGetIs");
  if (nfGetIs(tols, 0, ue, ve, &ie, &je, surface) != 0) return erPushCode(kName, 12, "nfGetIs");
  // Exact on purpose: a range that ends on a knot leaves out the span starting there.
  if (ue == surface->uknot[ie]) --ie;
  if (ve == surface->vknot[je]) --je;
  const int64_t n = int64_t{ie - is + 1} * (je - js + 1) * surface->uord * surface->vord;
  if (ie < is || je < js || n < 3 || n > INT32_MAX)
    return erPushCode(kName, 13, "number of points is illegal");
  std::vector<double> pts;
  if (!Reserve(pts, static_cast<std::size_t>(n))) return erPushCode(kName, 14, "calloc");
  // An undecided flag (-1) counts as rational.
  const bool rational = surface->uratflg != 0 || surface->vratflg != 0;
  for (int32_t i = is; i <= ie; ++i) {
    for (int32_t j = js; j <= je; ++j) {
      for (int32_t iu = i - surface->uord + 1; iu <= i; ++iu) {
        for (int32_t iv = j - surface->vord + 1; iv <= j; ++iv) {
          const double* h = surface->cpnt + (static_cast<std::size_t>(iv) * surface->ucpnt + iu) * 4;
          if (!rational) {
            pts.insert(pts.end(), {h[0], h[1], h[2]});
          } else if (!AppendCartesian(h, tols[1], pts)) {
            return erPushCode(kName, 14, "zero weight");
          }
        }
      }
    }
  }
  double obb[kObbSize];
  if (vmOBBPnt(tols, margin, static_cast<int32_t>(n), pts.data(), obb) != 0)
    return erPushCode(kName, 21, "vmOBBPnt");
  if (vmOBBPntInt(tols[1], obb, point, inside) != 0) return erPushCode(kName, 22, "vmOBBPntInt");
  return 0;
}

int vmOBBPntInt(double tol, const double obb[15], const double point[3], int32_t* inside) {
  using namespace vm_OrientedBox_cpp;
  if (obb == nullptr || point == nullptr || inside == nullptr)
    return erPushCode("vmOBBPntInt", 1, "null pointer");
  *inside = 1;
  double d[3];
  for (int c = 0; c < 3; ++c) d[c] = point[c] - obb[kObbCentre + c];
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(Dot(d, Axis(obb, i))) > tol + obb[kObbHalf + i]) {
      *inside = 0;
      break;
    }
  }
  return 0;
}

int vmOBBPlaneInt(double tol, const double obb[15], const double q[3], const double n[3],
                  int32_t* hit) {
  using namespace vm_OrientedBox_cpp;
  if (obb == nullptr || q == nullptr || n == nullptr || hit == nullptr)
    return erPushCode("vmOBBPlaneInt", 1, "null pointer");
  double reach = tol;
  for (int i = 0; i < 3; ++i) reach += std::fabs(Dot(n, Axis(obb, i))) * obb[kObbHalf + i];
  *hit = std::fabs(Dot(n, obb + kObbCentre) - Dot(n, q)) < reach ? 1 : 0;
  return 0;
}

int vmOBBsInt(double tol, const double a[15], const double b[15], int32_t* hit) {
  using namespace vm_OrientedBox_cpp;
  if (a == nullptr || b == nullptr || hit == nullptr) return erPushCode("vmOBBsInt", 1, "null pointer");
  *hit = 1;
  for (const double* box : {a, b}) {
    for (int i = 0; i < 3; ++i) {
      if (Separates(tol, Axis(box, i), a, b)) {
        *hit = 0;
        return 0;
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double l[3];
      Cross(Axis(a, i), Axis(b, j), l);
      if (bfVecNrm(kMinCrossAxis, l, l) < kMinCrossAxis) continue;
      if (Separates(tol, l, a, b)) {
        *hit = 0;
        return 0;
      }
    }
  }
  return 0;
}

int vmOBBAABBInt(double tol, const double obb[15], const double aabb[6], int32_t* hit) {
  using namespace vm_OrientedBox_cpp;
  constexpr const char* kName = "vmOBBAABBInt";
  if (obb == nullptr || aabb == nullptr || hit == nullptr) return erPushCode(kName, 1, "null pointer");
  *hit = 1;
  double box[kObbSize];
  SetWorldAxes(box);
  for (int c = 0; c < 3; ++c) {
    box[kObbCentre + c] = 0.5 * (aabb[c] + aabb[3 + c]);
    box[kObbHalf + c] = 0.5 * (aabb[3 + c] - aabb[c]) + tol;
  }
  if (vmOBBsInt(tol, obb, box, hit) != 0) return erPushCode(kName, 2, "vmOBBsInt");
  return 0;
}

int vmCheckIntOBBAndLine(double tol, const double obb[15], const double segment[6], int32_t* hit) {
  using namespace vm_OrientedBox_cpp;
  if (obb == nullptr || segment == nullptr || hit == nullptr)
    return erPushCode("vmCheckIntOBBAndLine", 1, "null pointer");
  *hit = 0;
  double ends[2][3];
  for (int e = 0; e < 2; ++e) {
    double d[3];
    for (int c = 0; c < 3; ++c) d[c] = segment[3 * e + c] - obb[kObbCentre + c];
    for (int i = 0; i < 3; ++i) ends[e][i] = Dot(d, Axis(obb, i));
  }
  double box[6];
  for (int i = 0; i < 3; ++i) {
    box[i] = -obb[kObbHalf + i];
    box[3 + i] = obb[kObbHalf + i];
  }
  *hit = bfBoxSegOverlap(tol, box, ends[0], ends[1]);
  return 0;
}

int vmOBBCorners(const double obb[15], double corners[24]) {
  using namespace vm_OrientedBox_cpp;
  if (obb == nullptr || corners == nullptr) return erPushCode("vmOBBCorners", 1, "null pointer");
  for (int k = 0; k < 8; ++k) {
    for (int c = 0; c < 3; ++c) {
      double x = obb[kObbCentre + c];
      for (int i = 0; i < 3; ++i) {
        const double sign = (k >> i) & 1 ? 1.0 : -1.0;
        x += sign * obb[kObbHalf + i] * Axis(obb, i)[c];
      }
      corners[3 * k + c] = x;
    }
  }
  return 0;
}
