#include "geometry_core/nw_CircleData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_CircleData_test {

const double kW = std::sqrt(0.5);
const double kPi = std::numbers::pi;

/// The first n of the nine points of the rational quadratic unit circle
/// (counter-clockwise from (1, 0)), moved to centre c, scaled by r and, with
/// flip, mirrored in the x axis (clockwise).
test::CurvePtr Arc(int n, double r, const double c[3], bool flip = false) {
  const double all[9][4] = {{1, 0, 0, 1},   {1, 1, 0, kW},  {0, 1, 0, 1},
                            {-1, 1, 0, kW}, {-1, 0, 0, 1},  {-1, -1, 0, kW},
                            {0, -1, 0, 1},  {1, -1, 0, kW}, {1, 0, 0, 1}};
  std::vector<double> xyzw;
  for (int i = 0; i < n; ++i) {
    const double y = flip ? -all[i][1] : all[i][1];
    xyzw.insert(xyzw.end(), {c[0] + r * all[i][0], c[1] + r * y, c[2], all[i][3]});
  }
  std::vector<double> knot{0, 0, 0};
  const int pieces = (n - 1) / 2;
  for (int k = 1; k < pieces; ++k) knot.insert(knot.end(), {double(k) / pieces, double(k) / pieces});
  knot.insert(knot.end(), {1, 1, 1});
  return test::MakeCurve(3, xyzw, knot);
}

TEST(nwClNbCr, CentreFrameRadiusAndSweep) {
  const double origin[3] = {0, 0, 0};
  const double off[3] = {2, -1, 3};
  struct Case {
    const char* what;
    test::CurvePtr c;
    double center[3], X[3], Y[3];
    double radius, angle;
  };
  Case cases[] = {
      {"full circle", Arc(9, 1, origin), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 2 * kPi},
      {"half circle", Arc(5, 1, origin), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, kPi},
      {"clockwise half circle", Arc(5, 1, origin, true), {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, 1, kPi},
      {"quarter arc of radius 2 off the origin", Arc(3, 2, off), {2, -1, 3}, {1, 0, 0}, {0, 1, 0}, 2, kPi / 2},
      {"three quarters", Arc(7, 1, origin), {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1.5 * kPi},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NE(k.c, nullptr);
    double center[3], X[3], Y[3], radius = 0, angle = 0;
    ASSERT_EQ(nwClNbCr(test::kTol, k.c.get(), center, X, Y, &radius, &angle), 0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(center[i], k.center[i], 1e-12);
      EXPECT_NEAR(X[i], k.X[i], 1e-12);
      EXPECT_NEAR(Y[i], k.Y[i], 1e-12);
    }
    EXPECT_NEAR(radius, k.radius, 1e-12);
    if (k.angle == 2 * kPi) {
      EXPECT_EQ(angle, 2 * kPi);  // exactly a full turn
    } else {
      EXPECT_NEAR(angle, k.angle, 1e-12);
    }
  }

  test::ScopedErrorRecord record;
  test::CurvePtr line = test::MakeCubic(5);
  double center[3], X[3], Y[3];
  EXPECT_EQ(nwClNbCr(test::kTol, line.get(), center, X, Y, nullptr, nullptr), -1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nwClNbCr", -1, "Cannot calculate circle"}));
  EXPECT_EQ(nwClNbCr(test::kTol, nullptr, center, X, Y, nullptr, nullptr), 1);
}

TEST(nwGet3ptFromBezier5Circle, ParametersOfTheJoints) {
  // Non-rational order 6 with joints of multiplicity 5 at 0.25, 0.5 and 0.75.
  std::vector<double> knot(6, 0.0);
  for (const double j : {0.25, 0.5, 0.75}) knot.insert(knot.end(), 5, j);
  knot.insert(knot.end(), 6, 1.0);
  std::vector<double> xyzw;
  for (int i = 0; i < 21; ++i) xyzw.insert(xyzw.end(), {std::cos(0.2 * i), std::sin(0.2 * i), 0, 1});
  test::CurvePtr quintic = test::MakeCurve(6, xyzw, knot, 3, -1);
  double t[3] = {-1, -1, -1};
  ASSERT_EQ(nwGet3ptFromBezier5Circle(test::kTol, quintic.get(), t), 0);
  EXPECT_EQ(std::vector<double>(t, t + 3), (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(quintic->ratflg, 0);  // decided on the way

  test::ScopedErrorRecord record;
  test::CurvePtr cubic = test::MakeCubic(5);
  EXPECT_EQ(nwGet3ptFromBezier5Circle(test::kTol, cubic.get(), t), -1);
  int32_t entries = -1;
  erGetNumEntry(&entries);
  EXPECT_EQ(entries, 0);
}

TEST(ap_CalcCircleData, TheCurveAgainstTheCircleAndBack) {
  test::ScopedTolerance tolerance;
  const double origin[3] = {0, 0, 0};
  const double X[3] = {1, 0, 0};
  const double Y[3] = {0, 1, 0};
  const test::CurvePtr half = Arc(5, 1, origin);
  struct Case {
    const char* what;
    double radius, angle;
    int32_t isCircle;
  };
  const Case cases[] = {
      {"its own circle", 1.0, kPi, 1},
      {"radius off by 0.01", 1.01, kPi, 0},
      {"a longer arc than the curve", 1.0, 1.5 * kPi, 0},
      {"a shorter arc is covered", 1.0, 0.5 * kPi, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t isCircle = -1;
    EXPECT_EQ(ap_CalcCircleData(test::kTol, 1e-4, half.get(), origin, X, Y, k.radius, k.angle, &isCircle), 0);
    EXPECT_EQ(isCircle, k.isCircle);
  }
  test::ScopedErrorRecord record;
  int32_t isCircle = -1;
  EXPECT_EQ(ap_CalcCircleData(test::kTol, 1e-4, half.get(), origin, X, X, 1.0, kPi, &isCircle), 2);
  EXPECT_EQ(isCircle, 0);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ap_CalcCircleData", 2, "1st and 2nd vector is illegal"}));
}

}  // namespace nw_CircleData_test
