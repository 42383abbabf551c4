#include "geometry_core/uv_BoundaryCurve.h"

#include <gtest/gtest.h>

#include "UvFixtures.h"
#include "geometry_core/nw_ControlPoint.h"
#include "support/ErTestSupport.h"

namespace uv_BoundaryCurve_test {

/// The flat patch x = u, y = v over u in [2, 5], v in [−1, 1].
test::SurfacePtr OffsetPlane() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{2.0 + 3.0 * i, -1.0 + 2.0 * j, 0, 1}; },
      {2, 2, 5, 5}, {-1, -1, 1, 1});
}

std::vector<double> Ends(const NW_CURVE* c) {
  double a[4], b[4];
  nwGtXYZW(c, 0, a);
  nwGtXYZW(c, 1, b);
  return {a[0], a[1], b[0], b[1]};
}

TEST(uvUVEdge, LineAlongTheEdgeOverTheCurvesRange) {
  test::ScopedTolerance tol;
  auto plane = OffsetPlane();
  struct Case {
    const char* what;
    std::vector<double> xyzw;
    std::vector<double> ends;
  } cases[] = {
      {"along the edge", {2, -0.5, 0, 1, 2, 0.5, 0, 1}, {2, -0.5, 2, 0.5}},
      {"against the edge", {2, 0.5, 0, 1, 2, -0.5, 0, 1}, {2, 0.5, 2, -0.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = test::MakeCurve(2, k.xyzw, {3, 3, 7, 7}, 3, 0);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(uvUVEdge(plane.get(), c.get(), 1, &raw), 0);
    test::CurvePtr line(raw);
    const auto e = Ends(line.get());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(e[i], k.ends[i], 1e-9) << i;
    EXPECT_EQ(std::vector<double>(line->knot, line->knot + 4), (std::vector<double>{3, 3, 7, 7}));
  }
  test::ScopedErrorRecord record;
  auto c = test::MakeCurve(2, {2, -0.5, 0, 1, 2, 0.5, 0, 1}, {0, 0, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  EXPECT_EQ(uvUVEdge(plane.get(), c.get(), 5, &raw), 3);
  EXPECT_EQ(raw, nullptr);
}

TEST(uvUVEdge, CurveFromTheJointOfAClosedEdge) {
  test::ScopedTolerance tol;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  const double w = std::sqrt(0.5);
  auto arc = test::MakeCurve(3, {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1});
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvUVEdge(cyl.get(), arc.get(), 3, &raw), 0);
  test::CurvePtr line(raw);
  const auto e = Ends(line.get());
  EXPECT_NEAR(e[0], 0.0, 1e-9) << "the start is the edge's first knot";
  EXPECT_NEAR(e[2], 0.25, 1e-6);
  EXPECT_EQ(e[1], 0.0);
}

TEST(uvInvCTP, MapsTheUnitSquareOntoTheKnotRanges) {
  test::ScopedTolerance tol;
  auto plane = OffsetPlane();
  auto unit = test::MakeCurve(2, {0, 0, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1}, 2, 0);
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(uvInvCTP(plane.get(), unit.get(), &raw), 0);
  test::CurvePtr mapped(raw);
  EXPECT_EQ(Ends(mapped.get()), (std::vector<double>{2, -1, 5, 1}));
  EXPECT_EQ(std::vector<double>(mapped->knot, mapped->knot + 4), (std::vector<double>{0, 0, 1, 1}));
}

TEST(uvUVEdg2, OpenEdgeReportsTheEndDistance) {
  test::ScopedTolerance tol;
  auto plane = OffsetPlane();
  auto c = test::MakeCurve(2, {2.0005, -0.5, 0, 1, 2, 0.5, 0, 1}, {0, 0, 1, 1}, 3, 0);
  NW_CURVE* raw = nullptr;
  double accuracy = -1;
  ASSERT_EQ(uvUVEdg2(plane.get(), c.get(), 1, &raw, &accuracy), 0);
  test::CurvePtr line(raw);
  EXPECT_EQ(accuracy, 0.0) << "0.0005 is within the fitting tolerance";
  auto far = test::MakeCurve(2, {2.1, -0.5, 0, 1, 2, 0.5, 0, 1}, {0, 0, 1, 1}, 3, 0);
  test::ScopedErrorRecord record;
  raw = nullptr;
  EXPECT_EQ(uvUVEdg2(plane.get(), far.get(), 1, &raw, &accuracy), 7);
}

}  // namespace uv_BoundaryCurve_test
