// The cone of a control polygon about its chord: forward polygons, a polygon
// that turns back, the edge angle reached, and a vanishing chord.
#include "geometry_core/nw_RangeOfVector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/er_ErrorStack.h"

namespace nw_RangeOfVector_test {

constexpr double kTol[2] = {1e-6, 1e-12};

NwCurvePtr Polygon(const std::vector<std::array<double, 2>>& vecPnts) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  std::vector<double> vecCpnt, vecKnots(static_cast<size_t>(n), 0.0);
  vecKnots.insert(vecKnots.end(), static_cast<size_t>(n), 1.0);
  for (const auto& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], 0.0, 1.0});
  NW_CURVE* pz = nullptr;
  EXPECT_EQ(nwStNURB2(n, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pz), 0);
  return NwCurvePtr(pz);
}

TEST(nwGetRangeOfVector, Cases) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    const char* what;
    std::vector<std::array<double, 2>> vecPnts;
    double dAngle;
    int32_t bInside;
    double dRange;
  };
  const Case cases[] = {
      // Edges at 45 degrees either side of the chord.
      {"within a right-angle cone", {{0, 0}, {1, 1}, {2, 0}}, kPi / 2, 1, kPi / 4},
      {"outside a 30 degree cone", {{0, 0}, {1, 1}, {2, 0}}, kPi / 6, 0, kPi / 4},
      // The middle edge runs straight back: π − acos(1).
      {"turns back", {{0, 0}, {2, 0}, {1, 0}, {3, 0}}, kPi / 2, 0, kPi},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwCurvePtr pz = Polygon(k.vecPnts);
    int32_t bInside = -1;
    double dRange = -1, adAxis[3] = {};
    ASSERT_EQ(nwGetRangeOfVector(kTol, k.dAngle, 1, pz.get(), &bInside, &dRange, adAxis), 0);
    EXPECT_EQ(bInside, k.bInside);
    EXPECT_NEAR(dRange, k.dRange, 1e-5);
    EXPECT_NEAR(adAxis[0], 1.0, 1e-12);
  }
  const NwCurvePtr pzRing = Polygon({{0, 0}, {1, 1}, {0, 0}});
  EXPECT_EQ(nwGetRangeOfVector(kTol, kPi / 2, 1, pzRing.get(), nullptr, nullptr, nullptr), 255);
  EXPECT_EQ(nwGetRangeOfVector(kTol, 4.0, 1, pzRing.get(), nullptr, nullptr, nullptr), 2);
  erClear();
}

}  // namespace nw_RangeOfVector_test
