// Oriented boxes with known shapes: one point, two near points, collinear
// points, a slanted plane set, control nets of curves and patches; and the
// point, plane, segment, axis-aligned and box-box tests, including boxes that
// only a cross-product axis separates.
#include "geometry_core/vm_OrientedBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace vm_OrientedBox_test {

constexpr double kTols[2] = {1e-6, 1e-12};

struct OrientedBox : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
  double obb[kObbSize] = {};

  void ExpectAxes(std::initializer_list<double> axes) {
    int i = 0;
    for (double a : axes) EXPECT_NEAR(obb[kObbAxis + i++], a, 1e-12) << "axis value " << i - 1;
  }
  void ExpectHalf(double h1, double h2, double h3) {
    EXPECT_NEAR(obb[kObbHalf], h1, 1e-12);
    EXPECT_NEAR(obb[kObbHalf + 1], h2, 1e-12);
    EXPECT_NEAR(obb[kObbHalf + 2], h3, 1e-12);
  }
  void ExpectHolds(const std::vector<double>& pts) {
    for (std::size_t k = 0; k < pts.size(); k += 3) {
      int32_t inside = 0;
      ASSERT_EQ(vmOBBPntInt(1e-9, obb, pts.data() + k, &inside), 0);
      EXPECT_EQ(inside, 1) << "point " << k / 3;
    }
  }
};

/// An OBB from axes, centre and half-extents.
std::vector<double> Box(std::vector<double> axes, std::vector<double> centre,
                        std::vector<double> half) {
  axes.insert(axes.end(), centre.begin(), centre.end());
  axes.insert(axes.end(), half.begin(), half.end());
  return axes;
}

TEST_F(OrientedBox, PointSetsOfEachShape) {
  const double one[3] = {1, 2, 3};
  ASSERT_EQ(vmOBBPnt(kTols, 0.5, 1, one, obb), 0);
  ExpectAxes({1, 0, 0, 0, 1, 0, 0, 0, 1});
  ExpectHalf(0.5, 0.5, 0.5);
  EXPECT_EQ(obb[kObbCentre + 2], 3.0);

  const double near[6] = {0, 0, 0, 1e-7, -1e-7, 0};
  ASSERT_EQ(vmOBBPnt(kTols, 0.1, 2, near, obb), 0);
  ExpectHalf(0.1 + 5e-8, 0.1 + 5e-8, 0.1);

  // Collinear, given out of order: the box runs between the extreme points.
  const std::vector<double> line = {1, 1, 1, 3, 3, 3, 0, 0, 0, 2, 2, 2};
  ASSERT_EQ(vmOBBPnt(kTols, 0.1, 4, line.data(), obb), 0);
  const double s = 1 / std::sqrt(3.0);
  EXPECT_NEAR(std::fabs(obb[0] * s + obb[1] * s + obb[2] * s), 1.0, 1e-12);
  ExpectHalf(0.1 + kTols[0] + 1.5 * std::sqrt(3.0), 0.1 + kTols[0], 0.1 + kTols[0]);
  ExpectHolds(line);

  const double minusX[6] = {5, 1, 1, 2, 1, 1};
  ASSERT_EQ(vmOBBPnt(kTols, 0.0, 2, minusX, obb), 0);
  ExpectAxes({-1, 0, 0, 0, 1, 0, 0, 0, 1});
  ExpectHalf(kTols[0] + 1.5, kTols[0], kTols[0]);

  // A slanted flat set: the box is thin across the plane x + y + z = 1.
  std::vector<double> plane;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j) plane.insert(plane.end(), {1.0 * i, 0.5 * j, 1 - i - 0.5 * j});
  ASSERT_EQ(vmOBBPnt(kTols, 0.0, 15, plane.data(), obb), 0);
  EXPECT_NEAR(obb[kObbHalf + 2], 0.0, 1e-9);
  ExpectHolds(plane);

  EXPECT_EQ(vmOBBPnt(kTols, 0.0, 0, one, obb), 2);
  EXPECT_EQ(vmOBBPnt(kTols, 0.0, 1, nullptr, obb), 1);
}

TEST_F(OrientedBox, NoPlaneFitMeansWorldAxesAndKeepsEarlierEntries) {
  const std::vector<double> cube = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0,
                                    0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};
  erPush("caller", 7, "earlier failure");
  ASSERT_EQ(vmOBBPnt(kTols, 0.0, 8, cube.data(), obb), 0);
  ExpectAxes({1, 0, 0, 0, 1, 0, 0, 0, 1});
  ExpectHalf(0.5, 0.5, 0.5);
  EXPECT_EQ(test::PopAllMessages(), std::vector<std::string>{"caller|7|earlier failure"});
}

TEST_F(OrientedBox, ControlNetsOfCurvesAndSurfaces) {
  const test::CurvePtr arc = test::MakeQuarterCircle(2.0);
  ASSERT_EQ(vmOBBNbc(kTols, 0.0, arc.get(), obb), 0);
  ExpectHolds({2, 0, 0, 2, 2, 0, 0, 2, 0});
  arc->cpnt[4 + 3] = 0.0;
  EXPECT_EQ(vmOBBNbc(kTols, 0.0, arc.get(), obb), 5);
  EXPECT_EQ(test::PopAllMessages(), std::vector<std::string>{"vmOBBNbc|5|weight is zero"});

  const test::SurfacePtr cyl = test::MakeQuarterCylinder(1.0, 3.0);
  ASSERT_EQ(vmOBBNbf(kTols, 0.0, cyl.get(), obb), 0);
  ExpectHolds({1, 0, 0, 1, 1, 3, 0, 1, 3});
  const test::SurfacePtr tiny = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  ASSERT_EQ(vmOBBNbf(kTols, 0.0, tiny.get(), obb), 0);
  const test::CurvePtr none;
  EXPECT_EQ(vmOBBNbc(kTols, 0.0, none.get(), obb), 1);
}

TEST_F(OrientedBox, FlattenedPatchBoxByParameterRectangle) {
  // Bilinear, 3 × 2 points (i, j, 0) with u knots 0 0 .5 1 1: two patches in u.
  const test::SurfacePtr s = test::MakeSurface(
      2, 2, 3, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1}; },
      {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
  const double farSide[3] = {1.5, 0.5, 0}, nearSide[3] = {0.5, 0.5, 0};
  int32_t inside = -1;
  ASSERT_EQ(st_CheckFlattenedBoxInf(kTols, 0.0, s.get(), 0.0, 0.5, 0.0, 1.0, nearSide, &inside), 0);
  EXPECT_EQ(inside, 1);
  ASSERT_EQ(st_CheckFlattenedBoxInf(kTols, 0.0, s.get(), 0.0, 0.5, 0.0, 1.0, farSide, &inside), 0);
  EXPECT_EQ(inside, 0);  // the rectangle ends on the knot: first patch column only
  ASSERT_EQ(st_CheckFlattenedBoxInf(kTols, 0.0, s.get(), 0.0, 0.6, 0.0, 1.0, farSide, &inside), 0);
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(st_CheckFlattenedBoxInf(kTols, 0.0, s.get(), 0.0, 2.0, 0.0, 1.0, farSide, &inside), 12);
  EXPECT_EQ(st_CheckFlattenedBoxInf(kTols, 0.0, s.get(), 0.0, 0.5, 0.0, 1.0, farSide, nullptr), 1);
}

TEST_F(OrientedBox, PointPlaneSegmentAndAxisAlignedTests) {
  const std::vector<double> unit = Box({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {1, 1, 1});
  const double s = std::sqrt(0.5);
  const std::vector<double> turned = Box({s, s, 0, -s, s, 0, 0, 0, 1}, {0, 0, 0}, {1, 1, 1});
  int32_t flag = -1;
  const double onFace[3] = {1, 0.3, -0.2}, pastCorner[3] = {1.1, 0, 0};
  ASSERT_EQ(vmOBBPntInt(0.0, unit.data(), onFace, &flag), 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(vmOBBPntInt(0.0, turned.data(), pastCorner, &flag), 0);
  EXPECT_EQ(flag, 1);  // the turned box reaches to √2 along x
  const double pastTurned[3] = {1.5, 0, 0};
  ASSERT_EQ(vmOBBPntInt(0.0, turned.data(), pastTurned, &flag), 0);
  EXPECT_EQ(flag, 0);

  const double q[3] = {0, 0, 1.4}, nz[3] = {0, 0, 1}, n45[3] = {s, 0, s};
  ASSERT_EQ(vmOBBPlaneInt(0.0, unit.data(), q, nz, &flag), 0);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(vmOBBPlaneInt(0.0, unit.data(), q, n45, &flag), 0);
  EXPECT_EQ(flag, 1);  // a corner reaches √2 along (1, 0, 1)/√2

  const double crossing[6] = {-3, 1.3, 0, 0, 1.3, 0}, beside[6] = {-3, 1.5, 0, 3, 1.5, 0};
  ASSERT_EQ(vmCheckIntOBBAndLine(1e-9, turned.data(), crossing, &flag), 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(vmCheckIntOBBAndLine(1e-9, turned.data(), beside, &flag), 0);
  EXPECT_EQ(flag, 0);

  const double aabbNear[6] = {1.3, -0.1, -0.1, 2, 0.1, 0.1}, aabbFar[6] = {1.5, -0.1, -0.1, 2, 0.1, 0.1};
  ASSERT_EQ(vmOBBAABBInt(0.0, turned.data(), aabbNear, &flag), 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(vmOBBAABBInt(0.0, turned.data(), aabbFar, &flag), 0);
  EXPECT_EQ(flag, 0);

  double corners[24];
  ASSERT_EQ(vmOBBCorners(unit.data(), corners), 0);
  EXPECT_EQ(corners[0], -1.0);
  EXPECT_EQ(corners[3 * 5 + 0], 1.0);  // corner 5: +axis 1, -axis 2, +axis 3
  EXPECT_EQ(corners[3 * 5 + 1], -1.0);
  EXPECT_EQ(corners[3 * 5 + 2], 1.0);
}

TEST_F(OrientedBox, BoxAgainstBox) {
  const std::vector<double> a = Box({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {1, 1, 1});
  const std::vector<double> touching = Box({1, 0, 0, 0, 1, 0, 0, 0, 1}, {2, 0.5, 0}, {1, 1, 1});
  int32_t hit = -1;
  ASSERT_EQ(vmOBBsInt(0.0, a.data(), touching.data(), &hit), 0);
  EXPECT_EQ(hit, 1);

  // A stick along x and a stick along (0, 1, 1)/√2 whose cross-section is
  // turned by 45°, crossing above it at height d: only the cross product of
  // the two sticks' long axes separates them, once d/√2 > 0.1·√2 + 0.1·√2.
  const double r = std::sqrt(0.5);
  const std::vector<double> stick = Box({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {5, 0.1, 0.1});
  for (const auto& [d, want] : {std::pair{0.35, 1}, std::pair{0.45, 0}}) {
    SCOPED_TRACE(d);
    const std::vector<double> other =
        Box({0, r, r, r, -0.5, 0.5, -r, -0.5, 0.5}, {0, 0, d}, {5, 0.1, 0.1});
    ASSERT_EQ(vmOBBsInt(0.0, stick.data(), other.data(), &hit), 0);
    EXPECT_EQ(hit, want);
  }
  EXPECT_EQ(vmOBBsInt(0.0, a.data(), nullptr, &hit), 1);
}

}  // namespace vm_OrientedBox_test
