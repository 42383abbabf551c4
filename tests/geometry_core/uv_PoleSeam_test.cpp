#include "geometry_core/uv_PoleSeam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UvFixtures.h"
#include "support/ErTestSupport.h"

namespace uv_PoleSeam_test {

using TablePtr = test::PassTablePtr;

/// A table on surface s closed in u with seam margins [0.01, 0.99] and the
/// given (u, seam flag) points at v = 0.5.
TablePtr SeamTable(NF_SURFACE* s, const std::vector<std::pair<double, int32_t>>& points, int32_t uPole = 0) {
  TablePtr t(uvAlcPassTable(static_cast<int32_t>(points.size())));
  t->surface = s;
  t->count = static_cast<int32_t>(points.size());
  t->uSeam = 1;
  t->uSeamMin = 0.01;
  t->uSeamMax = 0.99;
  t->vSeamMin = 0.0;
  t->vSeamMax = 1.0;
  t->uPoleCond = uPole;
  for (std::size_t i = 0; i < points.size(); ++i) {
    t->points[i].u = points[i].first;
    t->points[i].v = 0.5;
    t->points[i].seamFlag = points[i].second;
  }
  return t;
}

TEST(uvArctic, SpherePolesShrinkTheRangeAtBothEnds) {
  test::ScopedTolerance tol;
  auto sphere = test::MakeFullSphere();
  int32_t uPole = -1, vPole = -1;
  double ur[2], vr[2];
  ASSERT_EQ(uvArctic(sphere.get(), 0.01, &uPole, &vPole, ur, vr), 0);
  EXPECT_EQ(uPole, 3);
  EXPECT_EQ(vPole, 0);
  EXPECT_EQ(vr[0], 0.0);
  EXPECT_EQ(vr[1], 1.0);
  // Along the meridian 0.01 of arc is a small part of the half circle.
  EXPECT_GT(ur[0], 0.0);
  EXPECT_LT(ur[0], 0.01);
  EXPECT_NEAR(1.0 - ur[1], ur[0], 1e-9) << "the sphere is symmetric";
  // The depth is where the boundary curves have run the pole tolerance.
  const auto p = test::SurfacePoint(sphere.get(), ur[0], 0.0);
  EXPECT_NEAR(std::hypot(p[0], p[1], p[2] + 1.0), 0.01, 1e-4);
}

TEST(uvArctic, Refusals) {
  test::ScopedTolerance tol;
  auto corner = test::MakeSurface(
      2, 2, 3, 3,
      [](int i, int j) {
        return i == 0 || j == 0 ? std::vector<double>{0, 0, 0, 1} : std::vector<double>{double(i), double(j), 0, 1};
      },
      {0, 0, .5, 1, 1}, {0, 0, .5, 1, 1});
  auto sphere = test::MakeFullSphere();
  int32_t uPole, vPole;
  double ur[2], vr[2];
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvArctic(corner.get(), 0.01, &uPole, &vPole, ur, vr), 11);
  EXPECT_EQ(uvArctic(sphere.get(), 1e-9, &uPole, &vPole, ur, vr), 2);
  EXPECT_EQ(uvArctic(sphere.get(), std::nan(""), &uPole, &vPole, ur, vr), 2);
  EXPECT_EQ(uvArctic(sphere.get(), 1.8, &uPole, &vPole, ur, vr), 20) << "pole areas cover the whole range";
  EXPECT_EQ(uvArctic(sphere.get(), 5.0, &uPole, &vPole, ur, vr), 14) << "longer than the meridian";
  const auto lines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(lines, "uvArctic|11|degeneration in u and v ??"));
  EXPECT_TRUE(test::HasLine(lines, "uvArctic|2|too small arc tolerance."));
}

TEST(ap_dist2t, ParameterWhereTheCurveHasRunTheDistance) {
  test::ScopedTolerance tol;
  const auto line = test::MakeCurve(2, {0, 0, 0, 1, 10, 0, 0, 1}, {0, 0, 1, 1}, 3, 0);
  double offset = 0.0;
  ASSERT_EQ(ap_dist2t(line.get(), 2.0, &offset), 0);
  EXPECT_NEAR(offset, 0.2, 1e-12);
  test::ScopedErrorRecord record;
  EXPECT_EQ(ap_dist2t(line.get(), 11.0, &offset), 3);
}

TEST(uvByPoleAndSeam, LimitsBelongToThePoleButNotBeyondTheSeam) {
  const double r[2] = {0.1, 0.9};
  const double all[2] = {0.0, 1.0};
  struct Case {
    const char* what;
    double u, v;
    int32_t pole, seam;  // expected flags
  } cases[] = {
      {"inside", 0.5, 0.5, 0, 0},
      {"on the start limit", 0.1, 0.5, 1, 0},
      {"on the end limit", 0.9, 0.5, 2, 0},
      {"below", 0.05, 0.5, 1, 1},
      {"above", 0.95, 0.5, 2, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t flag = -1;
    ASSERT_EQ(uvByPole(k.u, k.v, 3, 0, r, all, &flag), 0);
    EXPECT_EQ(flag, k.pole);
    ASSERT_EQ(uvBySeam(k.u, k.v, 1, 0, r, all, &flag), 0);
    EXPECT_EQ(flag, k.seam);
  }
  int32_t flag = 0;
  ASSERT_EQ(uvBySeam(0.05, 0.95, 1, 1, r, r, &flag), 0);
  EXPECT_EQ(flag, 4) << "v wins";
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvByPole(0.5, 0.5, 4, 0, r, all, &flag), 1);
  EXPECT_EQ(uvByPole(0.5, 0.5, 1, 2, r, r, &flag), 3);
  EXPECT_EQ(uvByPole(0.5, 1.5, 1, 0, r, all, &flag), 5);
  EXPECT_EQ(uvBySeam(0.5, 0.5, 2, 0, r, all, &flag), 1);
  EXPECT_EQ(uvBySeam(0.95, 0.5, 0, 0, r, all, &flag), 4);
}

TEST(uvAdjSem, SidesOfTheSeam) {
  test::ScopedTolerance tol;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  struct Case {
    const char* what;
    std::vector<std::pair<double, int32_t>> points;
    int status, summary;
    std::vector<double> uAfter;  // empty: unchanged
  } cases[] = {
      {"starts beside the seam", {{0.005, 1}, {0.1, 0}, {0.2, 0}}, 0, 11, {}},
      {"ends across the seam", {{0.9, 0}, {0.995, 2}, {0.003, 1}}, 0, 12, {0.9, 0.995, 1.0}},
      {"crosses the seam", {{0.95, 0}, {0.995, 2}, {0.005, 1}, {0.05, 0}}, 0, 14, {}},
      {"every point beyond", {{0.001, 1}, {0.002, 1}, {0.003, 1}}, 0, 13, {}},
      {"third side", {{0.5, 0}, {0.995, 2}, {0.5, 0}, {0.005, 1}, {0.5, 0}, {0.995, 2}}, 7, 0, {}},
      {"no point beyond", {{0.3, 0}, {0.4, 0}}, 0, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedErrorRecord record;
    auto t = SeamTable(cyl.get(), k.points);
    int32_t summary = -1, recheck = -1;
    ASSERT_EQ(uvAdjSem(t.get(), &summary, &recheck), k.status);
    if (k.status != 0) continue;
    EXPECT_EQ(summary, k.summary);
    EXPECT_EQ(recheck, 0);
    for (std::size_t i = 0; i < k.points.size(); ++i) {
      EXPECT_EQ(t->points[i].u, k.uAfter.empty() ? k.points[i].first : k.uAfter[i]) << i;
    }
  }
  auto polar = SeamTable(cyl.get(), {{0.9, 0}, {0.995, 2}, {0.003, 1}}, 1);
  int32_t summary = 0, recheck = 0;
  ASSERT_EQ(uvAdjSem(polar.get(), &summary, &recheck), 0);
  EXPECT_EQ(recheck, 1) << "a move in a direction with a pole asks for new pole flags";
  EXPECT_EQ(polar->points[2].seamFlag, 2);
}

TEST(uvLLCros, ClosestPointsOfTwoLines) {
  test::ScopedTolerance tol;
  const UvLine a{{0, 0, 0}, {1, 0, 0}, 0, 4};
  const UvLine b{{1, -1, 2}, {0, 1, 0}, 0, 2};
  double x1[3], x2[3], r, s, d;
  ASSERT_EQ(uvLLCros(&a, &b, x1, x2, &r, &s, &d), 0);
  EXPECT_NEAR(x1[0], 1.0, 1e-12);
  EXPECT_NEAR(x2[2], 2.0, 1e-12);
  EXPECT_NEAR(r, 0.25, 1e-12);
  EXPECT_NEAR(s, 0.5, 1e-12);
  EXPECT_NEAR(d, 2.0, 1e-12);
  test::ScopedErrorRecord record;
  const UvLine parallel{{0, 1, 0}, {2, 0, 0}, 0, 1};
  EXPECT_EQ(uvLLCros(&a, &parallel, x1, x2, &r, &s, &d), -1);
  EXPECT_TRUE(test::PopAllMessages().empty());
  const UvLine point{{0, 1, 0}, {2, 0, 0}, 1, 1};
  EXPECT_EQ(uvLLCros(&a, &point, x1, x2, &r, &s, &d), 2);
}

TEST(uvTuvTry, TakesTheCopyFromWhichTheProjectionLandsCloser) {
  test::ScopedTolerance tol;
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  const auto p = test::SurfacePoint(cyl.get(), 0.98, 0.5);
  const auto q = test::SurfacePoint(cyl.get(), 0.98, 0.9);
  const auto line = test::MakeCurve(2, {p[0], p[1], p[2], 1, q[0], q[1], q[2], 1}, {0, 0, 1, 1}, 3, 0);
  double u = -1, v = -1;
  ASSERT_EQ(uvTuvTry(0.0, line.get(), cyl.get(), 0.002, 0.5, 1, &u, &v), 0);
  EXPECT_EQ(u, 1.0);
  EXPECT_EQ(v, 0.5);
  const auto seam = test::SurfacePoint(cyl.get(), 0.0, 0.5);
  const auto top = test::SurfacePoint(cyl.get(), 0.0, 0.9);
  const auto onSeam = test::MakeCurve(2, {seam[0], seam[1], seam[2], 1, top[0], top[1], top[2], 1}, {0, 0, 1, 1}, 3, 0);
  ASSERT_EQ(uvTuvTry(0.0, onSeam.get(), cyl.get(), 0.0, 0.5, 1, &u, &v), 0);
  EXPECT_EQ(u, 0.0) << "a tie keeps the given pair";
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvTuvTry(0.0, onSeam.get(), cyl.get(), 0.0, 0.5, 5, &u, &v), 3);
}

TEST(uvCnvtUV, GlobalAndContinuedProjection) {
  test::ScopedTolerance tol;
  auto s = test::MakeWavyBicubic();
  const auto p = test::SurfacePoint(s.get(), 0.42, 0.77);
  double u = 0, v = 0, d = -1;
  const int global = uvCnvtUV(0, p.data(), s.get(), &u, &v, &d);
  ASSERT_TRUE(global == 0 || global == -1);
  EXPECT_NEAR(u, 0.42, 1e-6);
  EXPECT_NEAR(v, 0.77, 1e-6);
  EXPECT_LT(d, 1e-6);
  u = 0.4;
  v = 0.8;
  const auto line = test::MakeCurve(2, {p[0], p[1], p[2], 1, p[0], p[1], p[2] + 1, 1}, {0, 0, 1, 1}, 3, 0);
  const int cont = uvCnvtUV(1, 0.0, line.get(), s.get(), &u, &v, &d);
  ASSERT_TRUE(cont == 0 || cont == -1);
  EXPECT_NEAR(u, 0.42, 1e-6);
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvCnvtUV(2, p.data(), s.get(), &u, &v, &d), 21);
  EXPECT_EQ(uvCnvtUV(0, nullptr, s.get(), &u, &v, &d), 1);
  EXPECT_EQ(uvCnvtUV(0, 0.0, nullptr, s.get(), &u, &v, &d), 1);
}

}  // namespace uv_PoleSeam_test
