// Shape tests with known answers: helix data of a circle arc and of a curve
// winding up a cylinder, refusal of a radius below the parameter tolerance,
// patch flatness, creases under a parameter curve and boundary steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ap_CurveHelix.h"
#include "geometry_core/ap_PatchShape.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "support/ErTestSupport.h"

namespace ap_ShapeTests_test {

constexpr double kPi = std::numbers::pi;

struct ShapeTests : ::testing::Test {
  test::ScopedErrorRecord record;
  test::ScopedTolerance tolerance;
};

/// `quarters` quarter arcs of radius r about the z axis from (r, 0), rising
/// by `rise` per full turn (z linear in the control points), order 3.
test::CurvePtr Winding(double r, int quarters, double rise) {
  const double w = std::sqrt(0.5);
  const double corner[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  const double end[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  std::vector<double> xyzw = {r, 0, 0, 1};
  std::vector<double> knot = {0, 0, 0};
  for (int q = 0; q < quarters; ++q) {
    const double z0 = rise * q / 4.0;
    xyzw.insert(xyzw.end(), {r * corner[q % 4][0], r * corner[q % 4][1], z0 + rise / 8.0, w});
    xyzw.insert(xyzw.end(), {r * end[q % 4][0], r * end[q % 4][1], z0 + rise / 4.0, 1});
    knot.insert(knot.end(), {q + 1.0, q + 1.0});
  }
  knot.push_back(quarters);
  return test::MakeCurve(3, xyzw, knot);
}

TEST_F(ShapeTests, HelixDataOfAnArc) {
  const test::CurvePtr arc = Winding(2.0, 3, 0.0);
  double z[3], d1[3], d2[3], r = 0, angle = 0, pitch = 1;
  ASSERT_EQ(ap_CheckNbcHelical(test::kTol, arc.get(), z, d1, d2, &r, &angle, &pitch), 0);
  EXPECT_NEAR(r, 2.0, 1e-9);
  EXPECT_NEAR(angle, 1.5 * kPi, 1e-9);
  EXPECT_NEAR(pitch, 0.0, 1e-9);
  EXPECT_NEAR(std::hypot(z[0], z[1], z[2]), 0.0, 1e-9);

  // Past a whole turn the length adds the turn that the end direction cannot show.
  const test::CurvePtr winding = Winding(5.0, 5, 0.01);
  ASSERT_EQ(ap_CheckNbcHelical(test::kTol, winding.get(), z, d1, d2, &r, &angle, &pitch), 0);
  EXPECT_NEAR(r, 5.0, 1e-3);
  EXPECT_NEAR(angle, 2.5 * kPi, 1e-3);
}

TEST_F(ShapeTests, HelixFitRefusals) {
  double z[3], d1[3], d2[3], r = -1, angle = -1, pitch = -1;
  // A straight line has no curvature anywhere.
  const test::CurvePtr line = test::MakeCurve(2, {0, 0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1}, 3, 0);
  EXPECT_EQ(ap_CheckNbcHelical(test::kTol, line.get(), z, d1, d2, &r, &angle, &pitch), 1);
  // A radius or an angle below the parameter tolerance would blow up the
  // divisions that follow; a coarse tolerance (put back by the fixture) shows both.
  NhThreadPrivate* block = nhGetThreadPrivateBlock();
  block->dParamTol = block->dKnotTol = 5.0;
  ASSERT_EQ(nhGetParamTol(), 5.0);
  const test::CurvePtr small = Winding(2.0, 3, 0.0);
  EXPECT_EQ(ap_CheckNbcHelical(test::kTol, small.get(), z, d1, d2, &r, &angle, &pitch), 9);
  const test::CurvePtr shortArc = Winding(10.0, 3, 0.0);  // turns by 1.5π < 5
  EXPECT_EQ(ap_CheckNbcHelical(test::kTol, shortArc.get(), z, d1, d2, &r, &angle, &pitch), 16);
  EXPECT_EQ(r, -1.0);
  EXPECT_EQ(pitch, -1.0);
  EXPECT_EQ(test::PopAllMessages(),
            (std::vector<std::string>{"ap_CheckNbcHelical|1|internal error",
                                      "ap_CheckNbcHelical|9|radius is too small",
                                      "ap_CheckNbcHelical|16|angle is too small"}));
}

TEST_F(ShapeTests, PatchFlatnessPerDirection) {
  int32_t fu = -1, fv = -1;
  const test::SurfacePtr plane = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0, 1}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  ASSERT_EQ(st_IsNbfSegFlat(test::kTol, plane.get(), 1, 1, &fu, &fv), 0);
  EXPECT_EQ(fu, 1);
  EXPECT_EQ(fv, 1);
  // Order 3 in u; the rows turn back by almost 180 degrees.
  const double row[3][2] = {{0, 0}, {1, 0}, {0, 0.1}};
  const test::SurfacePtr folded = test::MakeSurface(
      3, 2, 3, 2,
      [&](int i, int j) { return std::vector<double>{row[i][0], row[i][1], 1.0 * j, 1}; },
      {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
  ASSERT_EQ(st_IsNbfSegFlat(test::kTol, folded.get(), 2, 1, &fu, &fv), 0);
  EXPECT_EQ(fu, 0);
  EXPECT_EQ(fv, 1);
  const double gentle[3][2] = {{0, 0}, {1, 0}, {2, 0.5}};
  const test::SurfacePtr bent = test::MakeSurface(
      3, 2, 3, 2,
      [&](int i, int j) { return std::vector<double>{gentle[i][0], gentle[i][1], 1.0 * j, 1}; },
      {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1});
  ASSERT_EQ(st_IsNbfSegFlat(test::kTol, bent.get(), 2, 1, &fu, &fv), 0);
  EXPECT_EQ(fu, 1);
  EXPECT_EQ(st_IsNbfSegFlat(test::kTol, bent.get(), 3, 1, &fu, &fv), 3);
  EXPECT_EQ(fu, 0);  // written on failure too
  EXPECT_EQ(fv, 1);
}

TEST_F(ShapeTests, CreaseUnderAParameterCurve) {
  const test::CurvePtr across = test::MakeCurve(2, {0.3, 0.2, 0, 1, 0.7, 0.2, 0, 1}, {0, 0, 1, 1}, 3, 0);
  const test::CurvePtr aside = test::MakeCurve(2, {0.6, 0.2, 0, 1, 0.9, 0.2, 0, 1}, {0, 0, 1, 1}, 3, 0);
  const auto surface = [](std::vector<double> uknot) {
    const int n = static_cast<int>(uknot.size()) - 3;
    return test::MakeSurface(
        3, 2, n, 2, [](int i, int j) { return std::vector<double>{1.0 * i, 1.0 * j, 0.1 * i * i, 1}; },
        uknot, {0, 0, 1, 1});
  };
  const test::SurfacePtr creased = surface({0, 0, 0, 0.5, 0.5, 1, 1, 1});
  const test::SurfacePtr smooth = surface({0, 0, 0, 0.5, 1, 1, 1});
  int32_t flag = -1;
  ASSERT_EQ(st_IsSurfaceBendingWithinUv(test::kTol, creased.get(), across.get(), &flag), 0);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(st_IsSurfaceBendingWithinUv(test::kTol, creased.get(), aside.get(), &flag), 0);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(st_IsSurfaceBendingWithinUv(test::kTol, smooth.get(), across.get(), &flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(st_IsSurfaceBendingWithinUv(test::kTol, smooth.get(), across.get(), nullptr), 1);
}

TEST_F(ShapeTests, BoundaryStepForADistance) {
  // A bilinear plane 2 wide in u and 4 in v over unit spans.
  const test::SurfacePtr plane = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{2.0 * i, 4.0 * j, 0, 1}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  double step = -1;
  ASSERT_EQ(ap_CnvDistToSurfaceUParam(test::kTol, plane.get(), 0, 0.5, &step), 0);
  EXPECT_DOUBLE_EQ(step, 0.25);
  ASSERT_EQ(ap_CnvDistToSurfaceVParam(test::kTol, plane.get(), 1, 0.5, &step), 0);
  EXPECT_DOUBLE_EQ(step, 0.125);
  EXPECT_EQ(ap_CnvDistToSurfaceUParam(test::kTol, plane.get(), 2, 0.5, &step), 1);
  const test::SurfacePtr pinched = test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{2.0 * i * j, 4.0 * j, 0, 1}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
  erClear();
  EXPECT_EQ(ap_CnvDistToSurfaceUParam(test::kTol, pinched.get(), 0, 0.5, &step), 11);
  EXPECT_EQ(test::PopAllMessages(),
            (std::vector<std::string>{"ap_EstimateParamFrom2CtrlPoints|2|zero dist",
                                      "ap_CnvDistToSurfaceUParam|2|ap_EstimateParamFrom2CtrlPoints"}));
}

}  // namespace ap_ShapeTests_test
