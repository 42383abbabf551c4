// Largest distance from a point to a curve: coarse samples per knot span,
// then a fine search between the neighbours of the coarse maximum.
#include "zuk_geometry/gm_CalcMaxDistFromPointToNbc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry_core/nw_Curve.h"

namespace gm_CalcMaxDistFromPointToNbc_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};

NwCurvePtr Cubic(const std::vector<std::array<double, 3>>& vecPnts) {
  std::vector<double> vecCpnt;
  for (const auto& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  const double adKnots[8] = {0, 0, 0, 0, 1, 1, 1, 1};
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(4, 4, vecCpnt.data(), adKnots, 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

TEST(gm_CalcMaxDistFromPointToNbc, FarthestPoint) {
  // From the start of a straight segment the farthest point is its end.
  const NwCurvePtr pzSegment = Cubic({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  const double adStart[3] = {0, 0, 0};
  double dDist = -1.0;
  double dParam = -1.0;
  double adPnt[3] = {-1, -1, -1};
  ASSERT_EQ(gm_CalcMaxDistFromPointToNbc(kTol, pzSegment.get(), adStart, &dDist, &dParam, adPnt), 0);
  EXPECT_DOUBLE_EQ(dDist, 3.0);
  EXPECT_DOUBLE_EQ(dParam, 1.0);
  EXPECT_DOUBLE_EQ(adPnt[0], 3.0);

  // Below a lopsided bump, the farthest point lies between the coarse
  // samples; its height is y(t) = 3t(1 - t)(1.2(1 - t) + 0.3t) at x = 3t.
  const NwCurvePtr pzBump = Cubic({{0, 0, 0}, {1, 1.2, 0}, {2, 0.3, 0}, {3, 0, 0}});
  const double adBelow[3] = {1.2, -5.0, 0.0};
  double dWant = 0.0;
  for (int i = 0; i <= 100000; ++i) {
    const double t = i / 100000.0;
    const double y = 3 * t * (1 - t) * (1.2 * (1 - t) + 0.3 * t);
    dWant = std::max(dWant, std::hypot(3 * t - 1.2, y + 5.0));
  }
  ASSERT_EQ(gm_CalcMaxDistFromPointToNbc(kTol, pzBump.get(), adBelow, &dDist, nullptr, nullptr), 0);
  EXPECT_NEAR(dDist, dWant, 1e-4);
}

TEST(gm_CalcMaxDistFromPointToNbc, NullInputLeavesOutputs) {
  const double adPnt[3] = {0, 0, 0};
  double dDist = -1.0;
  EXPECT_EQ(gm_CalcMaxDistFromPointToNbc(kTol, nullptr, adPnt, &dDist, nullptr, nullptr), 1);
  EXPECT_DOUBLE_EQ(dDist, -1.0);
}

}  // namespace gm_CalcMaxDistFromPointToNbc_test
