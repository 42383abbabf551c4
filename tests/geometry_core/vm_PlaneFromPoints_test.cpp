// Plane fits with known frames: a triangle, a circle (flat disc), a line, a
// cube's corners (no thin direction), and a slanted strip whose best line the
// refined fit follows.
#include "geometry_core/vm_PlaneFromPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace vm_PlaneFromPoints_test {

constexpr double kFitTol = 1e-12;

struct PlaneFit : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
  double o[3] = {}, a1[3] = {}, a2[3] = {}, n[3] = {};
};

/// |a · b| close to 1: the same axis up to sign.
void ExpectParallel(const double a[3], std::initializer_list<double> b) {
  const double* q = b.begin();
  EXPECT_NEAR(std::fabs(a[0] * q[0] + a[1] * q[1] + a[2] * q[2]), 1.0, 1e-9);
}

void ExpectRightHanded(const double a1[3], const double a2[3], const double n[3]) {
  const double c[3] = {a1[1] * a2[2] - a1[2] * a2[1], a1[2] * a2[0] - a1[0] * a2[2],
                       a1[0] * a2[1] - a1[1] * a2[0]};
  EXPECT_NEAR(c[0] * n[0] + c[1] * n[1] + c[2] * n[2], 1.0, 1e-9);
}

std::vector<double> Circle(double z, int n) {
  std::vector<double> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    pts.insert(pts.end(), {3 * std::cos(a) + 1, 3 * std::sin(a), z});
  }
  return pts;
}

TEST_F(PlaneFit, TriangleGivesItsPrincipalFrame) {
  const double pts[9] = {-2, 0, 0, 2, 0, 0, 0, 1, 0};
  ASSERT_EQ(vmInfinitePlaneFromPoints(kFitTol, 3, pts, o, a1, a2, n), 0);
  EXPECT_NEAR(o[1], 1.0 / 3.0, 1e-12);
  ExpectParallel(a1, {1, 0, 0});
  ExpectParallel(a2, {0, 1, 0});
  ExpectParallel(n, {0, 0, 1});
  ExpectRightHanded(a1, a2, n);
}

TEST_F(PlaneFit, CircleIsAFlatDiscForBothFits) {
  const std::vector<double> pts = Circle(5.0, 12);
  ASSERT_EQ(vmInfinitePlaneFromPoints(kFitTol, 12, pts.data(), o, a1, a2, n), 0);
  ExpectParallel(n, {0, 0, 1});
  EXPECT_NEAR(o[0], 1.0, 1e-12);
  EXPECT_NEAR(o[2], 5.0, 1e-12);
  ExpectRightHanded(a1, a2, n);
  ASSERT_EQ(vmInfinitePlaneFromPointsEx7(kFitTol, 12, pts.data(), o, a1, a2, n), 0);
  ExpectParallel(n, {0, 0, 1});
  ExpectRightHanded(a1, a2, n);
}

TEST_F(PlaneFit, PointsOnALine) {
  const double pts[12] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 5, 5, 5};
  const double s = 1 / std::sqrt(3.0);
  ASSERT_EQ(vmInfinitePlaneFromPoints(kFitTol, 4, pts, o, a1, a2, n), 0);
  ExpectParallel(a1, {s, s, s});
  ExpectRightHanded(a1, a2, n);
  ASSERT_EQ(vmInfinitePlaneFromPointsEx7(kFitTol, 4, pts, o, a1, a2, n), 0);
  EXPECT_NEAR(n[0] + n[1] + n[2], 0.0, 1e-9);  // the normal runs across the line
}

TEST_F(PlaneFit, Failures) {
  const double cube[24] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
  EXPECT_EQ(vmInfinitePlaneFromPoints(kFitTol, 8, cube, o, a1, a2, n), 22);
  EXPECT_EQ(test::PopAllMessages(),
            std::vector<std::string>{"vmInfinitePlaneFromPoints|22|cannot define thin direction "
                                     "because input points are be spherically symmetric"});
  EXPECT_EQ(vmInfinitePlaneFromPoints(kFitTol, 2, cube, o, a1, a2, n), 1);
  EXPECT_EQ(vmInfinitePlaneFromPointsEx7(kFitTol, 2, cube, o, a1, a2, n), 1);
  EXPECT_EQ(vmInfinitePlaneFromPoints(kFitTol, 8, cube, o, nullptr, a2, n), 2);
  EXPECT_EQ(vmInfinitePlaneFromPointsEx7(kFitTol, 8, cube, o, a1, nullptr, n), 2);
  double line[3], dir[3], side[3];
  EXPECT_EQ(st_CalcAxisVector(kFitTol, 0, cube, o, n, a1, a2, line, dir, side, nullptr), 1);
  EXPECT_EQ(test::PopAllMessages(),
            (std::vector<std::string>{"vmInfinitePlaneFromPoints|1|Point number is less than 3",
                                      "vmInfinitePlaneFromPointsEx7|1|Point number is less than 3",
                                      "vmInfinitePlaneFromPoints|2|NULL pointer",
                                      "vmInfinitePlaneFromPointsEx7|2|NULL pointer",
                                      "st_CalcAxisVector|1|Illegal input"}));
}

TEST_F(PlaneFit, RefinedFitFollowsASlantedStrip) {
  // A strip in the plane z = 2 about the line y = (x - 4) / 2, scattered by
  // ±0.3 in y: the least-squares line of y over x is that line exactly.
  std::vector<double> pts;
  for (int i = 0; i < 20; ++i) {
    const double x = 2.0 * (i / 2) - 9.0 + 4.0;
    pts.insert(pts.end(), {x, 0.5 * (x - 4.0) + (i % 2 == 0 ? 0.3 : -0.3), 2.0});
  }
  ASSERT_EQ(vmInfinitePlaneFromPointsEx7(kFitTol, 20, pts.data(), o, a1, a2, n), 0);
  ExpectParallel(n, {0, 0, 1});
  ExpectParallel(a1, {2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0});
  EXPECT_NEAR(o[1] - 0.5 * (o[0] - 4.0), 0.0, 1e-9);  // the origin lies on the line
  EXPECT_NEAR(o[2], 2.0, 1e-12);
  ExpectRightHanded(a1, a2, n);
}

}  // namespace vm_PlaneFromPoints_test
