// Small curves and surfaces built in code for the geometry-core tests, and a
// scoped setting of the calling thread's tolerances.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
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

}  // namespace test
