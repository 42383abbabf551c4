#include "geometry_core/uv_InitialPoint.h"

#include <gtest/gtest.h>

#include "UvFixtures.h"
#include "geometry_core/gm_PointDistance.h"
#include "support/ErTestSupport.h"

namespace uv_InitialPoint_test {

struct Found {
  int status;
  int32_t count = -1;
  double p1[3] = {}, u1 = -1, v1 = -1, d1 = -1;
  double p2[3] = {}, u2 = -1, v2 = -1, d2 = -1;
};

Found Search(NF_SURFACE* s, const std::vector<double>& q, int32_t noFallback) {
  Found f{};
  const double x = 50.0 * test::kTol[0];
  f.status = uvSrchIniPnt2(test::kTol, x, q.data(), s, noFallback, &f.count, f.p1, &f.u1, &f.v1, &f.d1, f.p2, &f.u2,
                           &f.v2, &f.d2);
  return f;
}

TEST(uvSrchIniPnt2, PointOnAFreeformSurfaceFindsItsPatch) {
  test::ScopedTolerance tol;
  auto s = test::MakeWavyBicubic();
  struct Case {
    const char* what;
    double u, v;
  } cases[] = {{"inner", 0.37, 0.61}, {"on a knot line", 1.0 / 3.0, 0.5}, {"corner", 1.0, 0.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto q = test::SurfacePoint(s.get(), k.u, k.v);
    const Found f = Search(s.get(), q, 1);
    ASSERT_EQ(f.status, 0);
    ASSERT_GE(f.count, 1);
    // The refined grid leaves the best sample within a fraction of a span.
    EXPECT_NEAR(f.u1, k.u, 0.02);
    EXPECT_NEAR(f.v1, k.v, 0.02);
    EXPECT_NEAR(gm_CalcPointDistance(f.p1, q.data()), f.d1, 1e-12);
    EXPECT_LT(f.d1, 0.05);
  }
}

TEST(uvSrchIniPnt2, FarPointFallsBackOrReportsNothing) {
  test::ScopedTolerance tol;
  auto s = test::MakeWavyBicubic();
  const std::vector<double> far = {2.5, 2.5, 40.0};
  const Found none = Search(s.get(), far, 1);
  EXPECT_EQ(none.status, -1);
  EXPECT_EQ(none.count, 0);
  const Found fallback = Search(s.get(), far, 0);
  EXPECT_EQ(fallback.status, 0);
  EXPECT_EQ(fallback.count, 0);
  EXPECT_GT(fallback.d1, 38.0);
  EXPECT_LT(fallback.d1, 41.0);
}

TEST(uvSrchIniPnt2, EquallyNearPatchesGiveTwoCandidates) {
  test::ScopedTolerance tol;
  // One span in v: the surface is searched in quarter patches; a point on the
  // axis is as near to every patch as to any other.
  auto cyl = test::MakeFullCylinder(1.0, 2.0);
  const Found axis = Search(cyl.get(), {0.0, 0.0, 1.0}, 1);
  // The query cube reaches the axis only with a search tolerance near the radius.
  const double x = 0.05;
  Found f{};
  f.status = uvSrchIniPnt2(test::kTol, x, std::vector<double>{0.0, 0.0, 1.0}.data(), cyl.get(), 1, &f.count, f.p1,
                           &f.u1, &f.v1, &f.d1, f.p2, &f.u2, &f.v2, &f.d2);
  ASSERT_EQ(f.status, 0);
  EXPECT_EQ(f.count, 2);
  EXPECT_NEAR(f.d1, 1.0, 1e-9);
  EXPECT_NEAR(f.d2, 1.0, 1e-9);
  EXPECT_EQ(axis.count, 0) << "beyond 10·x of every box nothing is sampled";
}

TEST(uvSrchIniPnt, NullArgumentsAreRefused) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord record;
  auto s = test::MakeWavyBicubic();
  const double q[3] = {1, 1, 0};
  double foot[3], u, v, d;
  EXPECT_EQ(uvSrchIniPnt(nullptr, q, foot, &u, &v, &d), 1);
  EXPECT_EQ(uvSrchIniPnt(s.get(), q, nullptr, &u, &v, &d), 1);
  int32_t count = 0;
  const double nan_tol[2] = {std::nan(""), 1e-12};
  EXPECT_EQ(uvSrchIniPnt2(nan_tol, 1e-4, q, s.get(), 1, &count, foot, &u, &v, &d, nullptr, nullptr, nullptr, nullptr),
            1);
  EXPECT_EQ(uvSrchIniPnt2(test::kTol, 1e-4, q, s.get(), 1, nullptr, foot, &u, &v, &d, nullptr, nullptr, nullptr,
                          nullptr),
            2);
  const auto on = test::SurfacePoint(s.get(), 0.2, 0.7);
  ASSERT_EQ(uvSrchIniPnt(s.get(), on.data(), foot, &u, &v, &d), 0);
  EXPECT_NEAR(u, 0.2, 0.02);
  EXPECT_NEAR(v, 0.7, 0.02);
}

}  // namespace uv_InitialPoint_test
