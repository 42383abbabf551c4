// Surfaces built in code for the parameter-curve tests: a free-form bicubic,
// a full cylinder closed in u and a full sphere with poles in u; and the
// scaffolding the parameter-curve tests share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/uv_PassPoint.h"

namespace test {

/// A bicubic of 6 × 6 control points over [0, 1]² (three spans each way) on a
/// 5 × 5 square with a gentle, unsymmetric height field.
inline SurfacePtr MakeWavyBicubic() {
  return MakeSurface(
      4, 4, 6, 6,
      [](int i, int j) {
        return std::vector<double>{double(i), double(j), 0.3 * std::sin(0.9 * i) * std::cos(0.7 * j) + 0.05 * i * j,
                                   1.0};
      },
      ClampedKnots(4, 6), ClampedKnots(4, 6));
}

/// The nine rational quadratic points (x, y, w) of the full unit circle, with
/// its knots over [0, 1].
inline const double (&CircleNet())[9][3] {
  static const double w = std::sqrt(0.5);
  static const double net[9][3] = {{1, 0, 1}, {1, 1, w},   {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                                   {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
  return net;
}
inline std::vector<double> CircleKnots() { return {0, 0, 0, .25, .25, .5, .5, .75, .75, 1, 1, 1}; }

/// The cylinder of radius r about the z axis, 0 <= z <= h: u runs round the
/// circle from (r, 0, 0) (closed in u), v along the axis (order 2).
inline SurfacePtr MakeFullCylinder(double r, double h) {
  return MakeSurface(
      3, 2, 9, 2,
      [&](int i, int j) {
        const auto& c = CircleNet()[i];
        return std::vector<double>{r * c[0], r * c[1], j * h, c[2]};
      },
      CircleKnots(), {0, 0, 1, 1});
}

/// The unit sphere: u runs along the meridian from the south pole to the north
/// pole (both u boundaries collapse), v round the z axis (closed in v).
inline SurfacePtr MakeFullSphere() {
  const double w = std::sqrt(0.5);
  const double meridian[5][3] = {{0, -1, 1}, {1, -1, w}, {1, 0, 1}, {1, 1, w}, {0, 1, 1}};
  return MakeSurface(
      3, 3, 5, 9,
      [&](int i, int j) {
        const auto& c = CircleNet()[j];
        const double rho = meridian[i][0];
        return std::vector<double>{rho * c[0], rho * c[1], meridian[i][1], meridian[i][2] * c[2]};
      },
      {0, 0, 0, .5, .5, 1, 1, 1}, CircleKnots());
}

/// The surface point at (u, v) with the thread's tolerances.
inline std::vector<double> SurfacePoint(const NF_SURFACE* s, double u, double v) {
  std::vector<double> p(3);
  nfSfVect(s, u, v, 0, p.data(), nullptr, nullptr);
  return p;
}

/// The iso curve of s at parameter v (u running).
inline CurvePtr IsoAtV(NF_SURFACE* s, double v) {
  NW_CURVE* raw = nullptr;
  nfcNbsUvv(kTol, 2, 0.0, v, s, &raw);
  return CurvePtr(raw);
}

struct PassTableFree {
  void operator()(UvPassPointTable* t) const { std::free(t); }
};
/// A pass-point table (one malloc'd block) owned by the test.
using PassTablePtr = std::unique_ptr<UvPassPointTable, PassTableFree>;

/// Tolerances of the tests and a clean chain state, all put back afterwards.
struct UvChainScope {
  ScopedTolerance tol;
  UvCurveThreadState state = *nhRefUvCurveThreadState();
  UvSurfCondition cond = *nhRefUvSurfCondition();
  UvChainScope() { *nhRefUvCurveThreadState() = UvCurveThreadState{}; }
  ~UvChainScope() {
    *nhRefUvCurveThreadState() = state;
    *nhRefUvSurfCondition() = cond;
  }
};

/// Largest distance from the 3D curve's samples to the UV curve's image (by
/// the nearest of 4000 image samples).
inline double UvImageDeviation(const NF_SURFACE* s, const NW_CURVE* c, const NW_CURVE* uv) {
  std::vector<std::vector<double>> image;
  const double a = uv->knot[uv->mord - 1], b = uv->knot[uv->ncpnt];
  for (int i = 0; i <= 4000; ++i) {
    double q[3];
    nwCvVect(uv, a + (b - a) * i / 4000.0, 0, q, nullptr);
    image.push_back(SurfacePoint(s, std::clamp(q[0], 0.0, 1.0), std::clamp(q[1], 0.0, 1.0)));
  }
  double worst = 0.0;
  const double ca = c->knot[c->mord - 1], cb = c->knot[c->ncpnt];
  for (int i = 0; i <= 100; ++i) {
    double p[3];
    nwCvVect(c, ca + (cb - ca) * i / 100.0, 0, p, nullptr);
    double best = 1e300;
    for (const auto& q : image) best = std::min(best, gm_CalcPointDistance(p, q.data()));
    worst = std::max(worst, best);
  }
  return worst;
}

}  // namespace test
