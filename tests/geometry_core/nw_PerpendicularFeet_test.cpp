#include "geometry_core/nw_PerpendicularFeet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_PerpendicularFeet_test {

/// The straight order-2 curve from (0, 0, 0) to (4, 0, 0) over [0, 1].
test::CurvePtr Segment() { return test::MakeCurve(2, {0, 0, 0, 1, 4, 0, 0, 1}, {0, 0, 1, 1}, 3, 0); }

/// A symmetric cubic arch from (0, 0, 0) to (4, 0, 0), its top (2, 1.5, 0) at
/// t = 0.5, which is no knot.
test::CurvePtr Arch() {
  return test::MakeCurve(4, {0, 0, 0, 1, 1, 2, 0, 1, 3, 2, 0, 1, 4, 0, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, 3, 0);
}

TEST(nwN1PtNb, NearestAmongKnotPointsAndFeet) {
  struct Case {
    const char* what;
    double p[3];
    int status;
    double t;
    double point[3];
  };
  const Case cases[] = {
      {"foot inside", {1, 1, 0}, 0, 0.25, {1, 0, 0}},
      {"on the curve at a knot", {0, 0, 0}, 0, 0.0, {0, 0, 0}},
      {"beyond the end: no foot, the end knot point", {6, 1, 0}, -1, 1.0, {4, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::CurvePtr c = Segment();
    double t = -1.0;
    double q[3] = {9, 9, 9};
    EXPECT_EQ(nwN1PtNb(test::kTol, k.p, c.get(), &t, q), k.status);
    EXPECT_NEAR(t, k.t, 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(q[i], k.point[i], 1e-6);
  }
}

TEST(nwN1PtNb, PicksTheNearestOfSeveralFeet) {
  // Just under the top the top's foot beats both end knot points.
  test::CurvePtr c = Arch();
  const double p[3] = {2, 1.2, 0};
  double t = -1.0;
  double q[3];
  ASSERT_EQ(nwN1PtNb(test::kTol, p, c.get(), &t, q), 0);
  EXPECT_NEAR(t, 0.5, 1e-6);
  EXPECT_NEAR(q[0], 2.0, 1e-6);
  std::vector<double> feet(16);
  int32_t n = 16;
  ASSERT_EQ(nwNpPtNb(test::kTol, p, c.get(), &n, feet.data()), 0);
  ASSERT_GE(n, 1);
  for (int32_t i = 1; i < n; ++i) EXPECT_LT(feet[i - 1], feet[i]);
}

TEST(nwNpPtNb, CircleCentreFillsTheList) {
  // From the centre every point is a foot: each piece reports its start until
  // the list is full.
  test::CurvePtr c = test::MakeQuarterCircle(2.0);
  const double centre[3] = {0, 0, 0};
  std::vector<double> feet(5, -1.0);
  int32_t n = 5;
  EXPECT_EQ(nwNpPtNb(test::kTol, centre, c.get(), &n, feet.data()), -1);
  EXPECT_EQ(n, 5);
  for (int32_t i = 1; i < n; ++i) EXPECT_LT(feet[i - 1], feet[i]);
}

TEST(nwNpPtSg, PieceStatuses) {
  const double p[3] = {1, 1, 0};  // foot at 0.25
  struct Case {
    const char* what;
    double tmn;
    double tmx;
    int status;
  };
  const Case cases[] = {
      {"foot inside the piece", 0.0, 0.5, 0},
      {"no sign change", 0.5, 0.9, -1},
      {"tmn above tmx", 0.6, 0.4, 1},
      {"tmn before the span", -0.5, 0.5, 2},
      {"tmx after the span", 0.0, 1.5, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::CurvePtr c = Segment();
    erClear();
    double t = -1.0;
    EXPECT_EQ(nwNpPtSg(test::kTol, 0.0, 1, k.tmn, k.tmx, p, c.get(), &t), k.status);
    if (k.status == 0) {
      EXPECT_NEAR(t, 0.25, 1e-6);
    }
  }
  erClear();
}

}  // namespace nw_PerpendicularFeet_test
