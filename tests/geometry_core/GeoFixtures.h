// Small curves and surfaces built in code for the geometry-core tests, and a
// scoped setting of the calling thread's tolerances.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/RecordTestSupport.h"

namespace test {

/// The tolerance pair {coincident, underflow} most tests pass explicitly.
inline constexpr double kTol[2] = {1e-6, 1e-12};

/// Sets the calling thread's tolerances to kTol (fitting 1e-3) and puts the
/// previous record values back.
class ScopedTolerance {
 public:
  ScopedTolerance() : m_pzRecord(nhGetThreadPrivateBlock()), m_zSaved(*m_pzRecord) {
    nfSetTol(kTol, 1e-3);
  }
  ~ScopedTolerance() {
    m_pzRecord->dCoincidentTol = m_zSaved.dCoincidentTol;
    m_pzRecord->dUnderflowTol = m_zSaved.dUnderflowTol;
    m_pzRecord->dFitTol = m_zSaved.dFitTol;
    m_pzRecord->dParamTol = m_zSaved.dParamTol;
    m_pzRecord->dKnotTol = m_zSaved.dKnotTol;
    m_pzRecord->dPoleTol = m_zSaved.dPoleTol;
    m_pzRecord->dSeamTol = m_zSaved.dSeamTol;
  }
  ScopedTolerance(const ScopedTolerance&) = delete;
  ScopedTolerance& operator=(const ScopedTolerance&) = delete;

 private:
  NhThreadPrivate* m_pzRecord;
  NhThreadPrivate m_zSaved;
};

/// A curve from Cartesian points with weights (x, y, z, w per point), stored
/// homogeneously; dim 2 keeps x, y (and w when rational).
inline CurvePtr MakeCurve(int32_t mord, const std::vector<double>& xyzw,
                          const std::vector<double>& knot, int32_t dim = 3, int32_t ratflg = 1) {
  std::vector<double> hom(xyzw);
  for (std::size_t i = 0; i + 3 < hom.size(); i += 4) {
    for (int c = 0; c < 3; ++c) hom[i + c] *= hom[i + 3];
  }
  NW_CURVE* c = nullptr;
  nwStNURB2(mord, static_cast<int32_t>(xyzw.size() / 4), hom.data(), knot.data(), dim, ratflg, &c);
  return CurvePtr(c);
}

/// The quarter circle of radius r about the origin in the xy-plane, from
/// (r, 0, 0) to (0, r, 0), as one rational quadratic segment over [0, 1].
inline CurvePtr MakeQuarterCircle(double r) {
  const double w = std::sqrt(0.5);
  return MakeCurve(3, {r, 0, 0, 1, r, r, 0, w, 0, r, 0, 1}, {0, 0, 0, 1, 1, 1});
}

/// A surface of ucpnt × vcpnt points; point(i, j) gives Cartesian (x, y, z, w),
/// stored homogeneously.
inline SurfacePtr MakeSurface(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt,
                              const std::function<std::vector<double>(int, int)>& point,
                              const std::vector<double>& uknot, const std::vector<double>& vknot) {
  std::vector<double> cpnt;
  for (int i = 0; i < ucpnt; ++i) {
    for (int j = 0; j < vcpnt; ++j) {
      std::vector<double> p = point(i, j);
      cpnt.insert(cpnt.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    }
  }
  NF_SURFACE* s = nullptr;
  nfStNURB(uord, vord, ucpnt, vcpnt, cpnt.data(), uknot.data(), vknot.data(), &s);
  return SurfacePtr(s);
}

/// Clamped knots of order k and n points over [0, 1]: interior knots uniform.
inline std::vector<double> ClampedKnots(int k, int n) {
  std::vector<double> knot;
  for (int i = 0; i < k + n; ++i) {
    if (i < k) {
      knot.push_back(0.0);
    } else if (i >= n) {
      knot.push_back(1.0);
    } else {
      knot.push_back(double(i - k + 1) / (n - k + 1));
    }
  }
  return knot;
}

/// A clamped, non-rational curve of order mord over [0, 1] whose n control
/// points lie on the helix (cos s, sin s, 0.2·s), s = 0.5·i: smooth, spatial
/// and without symmetry.
inline CurvePtr MakeHelixCurve(int32_t mord, int32_t n) {
  std::vector<double> xyzw;
  for (int32_t i = 0; i < n; ++i) {
    const double s = 0.5 * i;
    xyzw.insert(xyzw.end(), {std::cos(s), std::sin(s), 0.2 * s, 1.0});
  }
  return MakeCurve(mord, xyzw, ClampedKnots(mord, n), 3, 0);
}

/// A quarter of the cylinder of radius r about the z axis, 0 <= z <= h: u runs
/// round the rational quadratic arc from (r, 0) to (0, r), v along the axis
/// (order 2); both over [0, 1], flags undecided.
inline SurfacePtr MakeQuarterCylinder(double r, double h) {
  const double w = std::sqrt(0.5);
  const double arc[3][4] = {{r, 0, 0, 1}, {r, r, 0, w}, {0, r, 0, 1}};
  return MakeSurface(
      3, 2, 3, 2,
      [&](int i, int j) {
        return std::vector<double>{arc[i][0], arc[i][1], j * h, arc[i][3]};
      },
      {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
}

/// A quarter of the unit sphere: u runs along the meridian from the south
/// pole (0, 0, -1) to the north pole (half circle, order 3, 5 points), v round
/// the z axis from the xz-plane to the yz-plane (quarter arc, order 3); both
/// boundaries u = 0 and u = 1 collapse to the poles. Flags undecided.
inline SurfacePtr MakeSphereQuarter() {
  const double w = std::sqrt(0.5);
  const double meridian[5][3] = {{0, -1, 1}, {1, -1, w}, {1, 0, 1}, {1, 1, w}, {0, 1, 1}};
  const double arc[3][3] = {{1, 0, 1}, {1, 1, w}, {0, 1, 1}};
  return MakeSurface(
      3, 3, 5, 3,
      [&](int i, int j) {
        const double rho = meridian[i][0];
        return std::vector<double>{rho * arc[j][0], rho * arc[j][1], meridian[i][1],
                                   meridian[i][2] * arc[j][2]};
      },
      {0, 0, 0, .5, .5, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
}

/// Largest distance between the points of two curves at n + 1 parameters
/// evenly spread over [t0, t1] (de Boor or polynomial evaluation, kTol); a
/// failed evaluation gives infinity.
inline double CurveDeviation(const NW_CURVE* a, const NW_CURVE* b, double t0 = 0.0,
                             double t1 = 1.0, int n = 64) {
  double worst = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double t = t0 + (t1 - t0) * i / n;
    double p[3];
    double q[3];
    if (nwGtPtVc(kTol, 0, t, a, p, nullptr, nullptr) != 0 ||
        nwGtPtVc(kTol, 0, t, b, q, nullptr, nullptr) != 0) {
      return INFINITY;
    }
    worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
  }
  return worst;
}

/// The same for two surfaces on an (n + 1)² grid over [0, 1]².
inline double SurfaceDeviation(const NF_SURFACE* a, const NF_SURFACE* b, int n = 16) {
  double worst = 0.0;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      const double u = double(i) / n;
      const double v = double(j) / n;
      double p[3];
      double q[3];
      if (nfGtPtVc(kTol, 0, u, v, a, p, nullptr, nullptr) != 0 ||
          nfGtPtVc(kTol, 0, u, v, b, q, nullptr, nullptr) != 0) {
        return INFINITY;
      }
      worst = std::max(worst, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
    }
  }
  return worst;
}

}  // namespace test
