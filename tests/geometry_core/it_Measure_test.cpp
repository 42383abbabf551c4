#include "geometry_core/it_Measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace it_Measure_test {

/// A bilinear sheet with the given four corners (u outer, v inner).
test::SurfacePtr Bilinear(const double c[2][2][3]) {
  return test::MakeSurface(
      2, 2, 2, 2, [&](int i, int j) { return std::vector<double>{c[i][j][0], c[i][j][1], c[i][j][2], 1}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

TEST(it_Measure, ChordLengths) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  const test::CurvePtr line = test::MakeCurve(2, {0, 0, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 3, 0);
  double L = -1;
  ASSERT_EQ(st_GetCurveLength(test::kTol, 0.2, 0.9, line.get(), 0, 0, nullptr, &L), 0);
  EXPECT_NEAR(L, 3.5, 1e-12);
  ASSERT_EQ(st_GetCurveLength(test::kTol, 0.9, 0.2, line.get(), 0, 0, nullptr, &L), 0);
  EXPECT_EQ(L, 0.0);

  // One span of a quadratic arc: two chords over 45 degrees each.
  const double twoChords = 4.0 * std::sin(std::numbers::pi / 8);
  const test::CurvePtr arc = test::MakeQuarterCircle(1.0);
  ASSERT_EQ(st_GetCurveLength(test::kTol, 0.0, 1.0, arc.get(), 0, 0, nullptr, &L), 0);
  EXPECT_NEAR(L, twoChords, 1e-12);
  // The same arc as the iso line v = 0.5 of the quarter cylinder (u runs).
  const test::SurfacePtr cyl = test::MakeQuarterCylinder(1.0, 2.0);
  ASSERT_EQ(st_GetCurveLength(test::kTol, 0.0, 1.0, nullptr, 0, 0.5, cyl.get(), &L), 0);
  EXPECT_NEAR(L, twoChords, 1e-12);
  ASSERT_EQ(st_GetCurveLength(test::kTol, 0.25, 0.75, nullptr, 1, 0.5, cyl.get(), &L), 0);
  EXPECT_NEAR(L, 1.0, 1e-12);
  EXPECT_EQ(st_GetCurveLength(test::kTol, 0.0, 1.0, arc.get(), 0, 0, nullptr, nullptr), 1);
}

TEST(it_Measure, BoundaryParameterKeepsClearOfADegenerateSide) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  const double square[2][2][3] = {{{0, 0, 0}, {0, 10, 0}}, {{10, 0, 0}, {10, 10, 0}}};
  const test::SurfacePtr s = Bilinear(square);
  const double box[4] = {0, 0, 1, 1};
  const double lenTol[2] = {1.0, 1e-6};
  double p = -1;
  // Long enough already: moved inwards by tol / (2 d) = 1 / 10 only.
  ASSERT_EQ(st_CalcBoundaryParamAvoidingDegen(lenTol, 3.0, s.get(), box, 0, 0, &p), 0);
  EXPECT_NEAR(p, 0.1, 1e-12);
  ASSERT_EQ(st_CalcBoundaryParamAvoidingDegen(lenTol, 3.0, s.get(), box, 1, 1, &p), 0);
  EXPECT_NEAR(p, 0.9, 1e-12);

  // The side u = 0 collapses to a point: the boundary line at u = f is 10 f
  // long, so a target of 4 is met at f in [0.4, 0.5).
  const double fan[2][2][3] = {{{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {10, 10, 0}}};
  const test::SurfacePtr t = Bilinear(fan);
  ASSERT_EQ(st_CalcBoundaryParamAvoidingDegen(lenTol, 4.0, t.get(), box, 0, 0, &p), 0);
  EXPECT_GE(p, 0.4 - 1e-12);
  EXPECT_LT(p, 0.5);
}

TEST(it_Measure, PointDataAndCoincidence) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  // A sheet folded back onto itself: u in [0, 0.5] runs out along x, u in
  // [0.5, 1] back just above it.
  const test::SurfacePtr s = test::MakeSurface(
      2, 2, 3, 2,
      [](int i, int j) {
        const double x[3] = {0, 10, 0};
        return std::vector<double>{x[i], 10.0 * j, i == 2 ? 0.001 : 0.0, 1};
      },
      {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
  const test::CurvePtr line = test::MakeCurve(2, {5, 0, 0, 1, 5, 10, 0, 1}, {0, 0, 1, 1}, 3, 0);
  IT_SFCV_POINT a{}, b{};
  const double uvA[2] = {0.25, 0.5}, uvB[2] = {0.75, 0.5};
  ASSERT_EQ(st_CalcPointDataFromUV2(test::kTol, s.get(), uvA, line.get(), 0.5, 0, &a), 0);
  ASSERT_EQ(st_CalcPointDataFromUV2(test::kTol, s.get(), uvB, line.get(), 0.5, 0, &b), 0);
  EXPECT_NEAR(a.dist, 0.0, 1e-12);
  EXPECT_NEAR(b.dist, 0.0005, 1e-12);
  const double tol2[2] = {0.01, 1e-12};
  int32_t same = -1;
  ASSERT_EQ(st_IsIntPntCoincident(tol2, line.get(), s.get(), &a, &b, &same), 0);
  EXPECT_EQ(same, 0);  // the surface between them lies at the fold, far away
  ASSERT_EQ(st_IsIntPntCoincident(tol2, line.get(), s.get(), &a, &a, &same), 0);
  EXPECT_EQ(same, 1);

  // Projection from a start: the curve point at t = 0.2 above the lower sheet.
  IT_SFCV_POINT c{};
  const double start[2] = {0.3, 0.3};
  ASSERT_EQ(st_CalcPointDataFromUV2(test::kTol, s.get(), start, line.get(), 0.2, 1, &c), 0);
  EXPECT_NEAR(c.u, 0.25, 1e-6);
  EXPECT_NEAR(c.v, 0.2, 1e-6);
  EXPECT_NEAR(c.dist, 0.0, 1e-9);
}

}  // namespace it_Measure_test
