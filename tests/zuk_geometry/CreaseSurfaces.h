// Small surfaces built in code for the crease tests: control nets whose rows
// bend by a chosen angle at a chosen joint, over chosen knot vectors.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "support/ModelRecordFixture.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace test {

constexpr double kDegToRad = 0.017453292519943295;

/// A polyline profile (position along the direction, height) of n points with
/// legs of length `leg`, straight up to point `joint` and turned by `bendDeg`
/// after it (no bend when joint < 0).
inline std::vector<std::array<double, 2>> Profile(int n, int joint, double bendDeg, double leg = 1.0) {
  std::vector<std::array<double, 2>> p(static_cast<size_t>(n));
  const double c = std::cos(bendDeg * kDegToRad);
  const double s = std::sin(bendDeg * kDegToRad);
  for (int i = 0; i < n; ++i) {
    if (joint < 0 || i <= joint) {
      p[static_cast<size_t>(i)] = {i * leg, 0.0};
    } else {
      const int k = i - joint;
      p[static_cast<size_t>(i)] = {joint * leg + k * leg * c, k * leg * s};
    }
  }
  return p;
}

/// A clamped knot vector of order `ord` with the given interior knots.
inline std::vector<double> Knots(int ord, std::vector<double> interior) {
  std::vector<double> k(static_cast<size_t>(ord), 0.0);
  k.insert(k.end(), interior.begin(), interior.end());
  k.insert(k.end(), static_cast<size_t>(ord), 1.0);
  return k;
}

using PointFn = std::function<std::array<double, 3>(int, int)>;

/// A non-rational surface of orders (uord, vord) on the knot vectors, point
/// (i, j) from `at`.
inline NfSurfacePtr MakeSurface(int uord, int vord, const std::vector<double>& ku,
                                const std::vector<double>& kv, const PointFn& at) {
  const int nu = static_cast<int>(ku.size()) - uord;
  const int nv = static_cast<int>(kv.size()) - vord;
  std::vector<double> net;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const auto p = at(i, j);
      net.insert(net.end(), {p[0], p[1], p[2], 1.0});
    }
  NF_SURFACE* raw = nullptr;
  EXPECT_EQ(nfStNURB(uord, vord, nu, nv, net.data(), ku.data(), kv.data(), &raw), 0);
  return NfSurfacePtr(raw);
}

/// Profile pu along u (x, z) and pv along v (y, z) added: every row of the net
/// has the same legs, so each bend is exact on every row.
inline NfSurfacePtr MakeProfileSurface(int ord, const std::vector<double>& ku,
                                       const std::vector<double>& kv,
                                       const std::vector<std::array<double, 2>>& pu,
                                       const std::vector<std::array<double, 2>>& pv) {
  return MakeSurface(ord, ord, ku, kv, [&](int i, int j) {
    const auto& a = pu[static_cast<size_t>(i)];
    const auto& b = pv[static_cast<size_t>(j)];
    return std::array<double, 3>{a[0], b[0], a[1] + b[1]};
  });
}

/// The current model with its default tolerances (crease angle 3 degrees,
/// tolerance 6 0.01) and every switch 0.
struct CreaseFixture : ModelRecordFixture {
  void SetUp() override {
    ModelRecordFixture::SetUp();
    ax_InitializeModelTolerance(model);
  }
  const double tol[3] = {1e-4, 1e-12, 0.005};
  SwitchTableGuard switches;
};

}  // namespace test
