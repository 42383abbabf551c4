// Straightness by control points: deviation, a foot beyond the chord, a
// polygon that turns back, a vanishing chord; and the point-line foot.
#include "geometry_core/nw_LinearCurve.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/bf_Distance.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/CurveFixtures.h"

namespace nw_LinearCurve_test {

constexpr double kTol[2] = {1e-6, 1e-12};
// Model length: the straightness distance on these unit-sized polygons.
constexpr double kLinTol = 0.01;

using Pnt = std::array<double, 3>;

using test::ClampedCurve;

TEST(nwIsLinearCurveWithCpt, Cases) {
  struct Case {
    const char* what;
    std::vector<Pnt> vecPnts;
    int32_t bLinear;
    double dMaxDev;
  };
  const Case cases[] = {
      {"inner points on the chord", {{0, 0, 0}, {0.3, 0, 0}, {0.7, 0, 0}, {1, 0, 0}}, 1, 0.0},
      {"within the distance", {{0, 0, 0}, {0.4, 0.005, 0}, {1, 0, 0}}, 1, 0.005},
      {"beyond the distance", {{0, 0, 0}, {0.4, 0.02, 0}, {1, 0, 0}}, 0, 0.02},
      {"foot beyond the end", {{0, 0, 0}, {1.2, 0, 0}, {1, 0, 0}}, 0, 0.0},
      {"polygon turns back", {{0, 0, 0}, {0.7, 0, 0}, {0.3, 0, 0}, {1, 0, 0}}, 0, 0.0},
      {"chord shorter than the point tolerance", {{0, 0, 0}, {0.5, 0, 0}, {0, 0, 1e-7}}, 0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwCurvePtr pz = ClampedCurve(static_cast<int32_t>(k.vecPnts.size()), k.vecPnts);
    int32_t bLinear = -1;
    double azEnds[2][3] = {}, adDir[3] = {}, dDev = -1;
    ASSERT_EQ(nwIsLinearCurveWithCpt(kTol, kLinTol, pz.get(), &bLinear, azEnds, adDir, &dDev), 0);
    EXPECT_EQ(bLinear, k.bLinear);
    EXPECT_NEAR(dDev, k.dMaxDev, 1e-12);
    EXPECT_EQ(azEnds[1][0], k.vecPnts.back()[0]);
    EXPECT_EQ(adDir[0], k.vecPnts.back()[0] - k.vecPnts.front()[0]);
  }
}

TEST(nwIsLinearCurveWithCpt, Failures) {
  const NwCurvePtr pz = ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}});
  int32_t bLinear = -1;
  double azEnds[2][3] = {}, adDir[3] = {}, dDev = 0;
  EXPECT_EQ(nwIsLinearCurveWithCpt(kTol, kLinTol, pz.get(), &bLinear, azEnds, adDir, nullptr), 1);
  EXPECT_EQ(nwIsLinearCurveWithCpt(kTol, kLinTol, nullptr, &bLinear, azEnds, adDir, &dDev), 2);
  erClear();
}

TEST(bfVecPtL, FootAndDistance) {
  const double p[3] = {1, 1, 0}, l[3] = {0, 0, 0}, d[3] = {5, 0, 0}, zero[3] = {0, 0, 0};
  double f[3] = {}, dist = 0;
  ASSERT_EQ(bfVecPtL(1e-9, p, l, d, f, &dist), 0);
  EXPECT_DOUBLE_EQ(f[0], 1.0);
  EXPECT_DOUBLE_EQ(f[1], 0.0);
  EXPECT_DOUBLE_EQ(dist, 1.0);
  EXPECT_EQ(bfVecPtL(1e-9, p, l, zero, f, &dist), 1);
}

}  // namespace nw_LinearCurve_test
