#include "geometry_core/nf_SphereMeridian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nf_SphereMeridian_test {

constexpr double kTol[2] = {1e-6, 1e-9};
constexpr double kR = 10.0;

/// The quarter meridian of the sphere of radius kR about the origin from the
/// north pole to the equator point in direction (cos a, sin a, 0).
test::CurvePtr Meridian(double a) {
  const double c = std::cos(a) * kR, s = std::sin(a) * kR, w = std::sqrt(0.5);
  return test::MakeCurve(3, {0, 0, kR, 1, c, s, kR, w, c, s, 0, 1}, {0, 0, 0, 1, 1, 1});
}

TEST(st_CalcSphereInfoFromLongitudinalCurves, CentreRadiusAngle) {
  const test::ScopedTolerance tolerance;
  const auto m1 = Meridian(0.0);
  const auto m2 = Meridian(std::numbers::pi / 2);
  double centre[3] = {9, 9, 9}, radius = 0, angle = 0;
  ASSERT_EQ(st_CalcSphereInfoFromLongitudinalCurves(kTol, m1.get(), m2.get(), centre, &radius, &angle), 0);
  for (double c : centre) EXPECT_NEAR(c, 0.0, 1e-12);
  EXPECT_NEAR(radius, kR, 1e-12);
  EXPECT_NEAR(angle, std::numbers::pi / 2, 1e-12);

  const test::ScopedErrorRecord record;
  EXPECT_EQ(st_CalcSphereInfoFromLongitudinalCurves(kTol, m1.get(), m1.get(), centre, &radius, &angle), 12);
  const auto straight = test::MakeCurve(2, {0, 0, 0, 1, 5, 0, 0, 1}, {0, 0, 1, 1});
  EXPECT_EQ(st_CalcSphereInfoFromLongitudinalCurves(kTol, straight.get(), m2.get(), centre, &radius, &angle), 11);
  EXPECT_EQ(st_CalcSphereInfoFromLongitudinalCurves(kTol, nullptr, m2.get(), centre, &radius, &angle), 1);
}

TEST(st_CheckAccuracyOfSphere, LargestDeviation) {
  const test::ScopedTolerance tolerance;
  std::vector<test::CurvePtr> arcs;
  for (int i = 0; i < 5; ++i) arcs.push_back(Meridian(0.3 * i));
  const NW_CURVE* curves[5];
  for (int i = 0; i < 5; ++i) curves[i] = arcs[i].get();
  const double centre[3] = {0, 0, 0};
  double deviation = -1;
  ASSERT_EQ(st_CheckAccuracyOfSphere(kTol, curves, centre, kR, &deviation), 0);
  EXPECT_NEAR(deviation, 0.0, 1e-12);
  // A quadratic through the pole and the equator whose middle lies 0.5 outside.
  const double mid = (kR + 0.5) * std::sqrt(0.5), inner = 2 * mid - kR / 2;
  const auto bulge = test::MakeCurve(3, {0, 0, kR, 1, inner, 0, inner, 1, kR, 0, 0, 1}, {0, 0, 0, 1, 1, 1});
  curves[2] = bulge.get();
  ASSERT_EQ(st_CheckAccuracyOfSphere(kTol, curves, centre, kR, &deviation), 0);
  EXPECT_NEAR(deviation, 0.5, 1e-12);

  const test::ScopedErrorRecord record;
  EXPECT_EQ(st_CheckAccuracyOfSphere(kTol, curves, centre, kR, nullptr), 1);
  curves[4] = nullptr;
  EXPECT_EQ(st_CheckAccuracyOfSphere(kTol, curves, centre, kR, &deviation), 11);
}

}  // namespace nf_SphereMeridian_test
