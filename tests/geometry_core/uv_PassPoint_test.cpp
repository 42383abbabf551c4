#include "geometry_core/uv_PassPoint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "geometry_core/nf_IsoBasis.h"
#include "support/ErTestSupport.h"

namespace uv_PassPoint_test {

using TablePtr = test::PassTablePtr;

using Scope = test::UvChainScope;

using test::IsoAtV;

TablePtr Make(int32_t next, NF_SURFACE* s, NW_CURVE* c, int32_t spans, int32_t mult, double* maxDist, int* status) {
  UvPassPointTable* raw = nullptr;
  *status = uvMkPas2(next, s, c, spans, mult, &raw, maxDist);
  return TablePtr(raw);
}

TEST(uvMkPas2, IsoCurveGetsItsOwnParameters) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  auto iso = IsoAtV(s.get(), 0.4);
  double maxDist = -1.0;
  int status = -9;
  auto t = Make(0, s.get(), iso.get(), 1, 1, &maxDist, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(t->count, 13) << "three spans of four steps and the start";
  EXPECT_EQ(t->surface, s.get());
  for (int32_t i = 0; i < t->count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(t->points[i].u, t->points[i].t, 1e-6);
    EXPECT_NEAR(t->points[i].v, 0.4, 1e-6);
    EXPECT_LT(t->points[i].dist, 1e-6);
    EXPECT_EQ(t->points[i].useCount, 1);
  }
  EXPECT_GE(maxDist, 0.0);
  EXPECT_LT(maxDist, 1e-6);
  double gap = -1.0;
  ASSERT_EQ(uvClPpGp(t.get(), &gap), 0);
  EXPECT_LT(gap, 1e-6);
  EXPECT_EQ(nhRefUvSurfCondition()->nextRefU, t->points[t->count - 1].u) << "the next call starts here";

  // Without knot spans the curve is one span of four steps.
  auto whole = Make(1, s.get(), iso.get(), 0, 1, &maxDist, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(whole->count, 5);
}

TEST(uvMkPas2, ShortAndDegenerateCurves) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  const auto p = test::SurfacePoint(s.get(), 0.3, 0.3);
  const auto q = test::SurfacePoint(s.get(), 0.6, 0.3);
  auto line = test::MakeCurve(2, {p[0], p[1], p[2], 1, q[0], q[1], q[2], 1}, {0, 0, 1, 1}, 3, 0);
  double maxDist = -1.0;
  int status = -9;
  auto t = Make(0, s.get(), line.get(), 1, 1, &maxDist, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(t->count, 4) << "order 2, one span: three steps";

  auto point = test::MakeCurve(2, {p[0], p[1], p[2], 1, p[0], p[1], p[2], 1}, {0, 0, 1, 1}, 3, 0);
  auto copies = Make(0, s.get(), point.get(), 1, 1, &maxDist, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(copies->count, 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(copies->points[i].point[0], p[0]);

  test::ScopedErrorRecord record;
  auto flat = test::MakeCurve(2, {p[0], p[1], p[2], 1, q[0], q[1], q[2], 1}, {0, 0, 0, 0}, 3, 0);
  EXPECT_EQ(Make(0, s.get(), flat.get(), 1, 1, &maxDist, &status), nullptr);
  EXPECT_EQ(status, 6);
  EXPECT_EQ(Make(2, s.get(), line.get(), 1, 1, &maxDist, &status), nullptr);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Make(0, s.get(), line.get(), 1, 1 << 30, &maxDist, &status), nullptr);
  EXPECT_EQ(status, 7) << "a multiplier cannot size the table beyond reason";
}

TEST(uvMkPas2, CircleAcrossTheCylinderSeamStaysOnTheSurface) {
  Scope scope;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  // An arc of the circle at height 1 from angle −0.5 to +0.5 radian.
  const double a = 0.5, w = std::cos(a);
  auto arc = test::MakeCurve(3, {std::cos(-a), std::sin(-a), 1, 1, 1 / w, 0, 1, w, std::cos(a), std::sin(a), 1, 1},
                        {0, 0, 0, 1, 1, 1});
  double maxDist = -1.0;
  int status = -9;
  auto t = Make(0, cyl.get(), arc.get(), 1, 1, &maxDist, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(t->uSeam, 1);
  for (int32_t i = 0; i < t->count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(t->points[i].dist, 1e-6);
    EXPECT_NEAR(t->points[i].v, 0.5, 1e-6);
  }
}

TEST(ap_RecoverResults, UndoesAWalkThatMadeMostPointsWorse) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  const auto build = [&] {
    TablePtr t(uvAlcPassTable(4));
    t->surface = s.get();
    t->count = 4;
    for (int32_t i = 0; i < 4; ++i) {
      const double u = 0.2 + 0.1 * i;
      auto p = test::SurfacePoint(s.get(), u, 0.5);
      p[2] += 0.1;  // off the surface, though the table claims 0.01
      std::copy(p.begin(), p.end(), t->points[i].point);
      t->points[i].u = u;
      t->points[i].v = 0.5;
      t->points[i].dist = 0.01;
    }
    return t;
  };
  for (int32_t allow : {1, 0}) {
    SCOPED_TRACE(allow);
    auto t = build();
    double gap = 0.0;
    int32_t restored = -1;
    ASSERT_EQ(ap_RecoverResults(t.get(), 3, 0.5, 0.5, 1, 1, 0.5, 0.5, allow, &gap, &restored), 0);
    EXPECT_EQ(restored, allow);
    EXPECT_EQ(t->points[0].dist == 0.01, allow == 1);
    EXPECT_EQ(gap, allow == 1 ? 0.01 : std::max({t->points[0].dist, t->points[1].dist, t->points[2].dist,
                                                 t->points[3].dist}));
  }
}

}  // namespace uv_PassPoint_test
