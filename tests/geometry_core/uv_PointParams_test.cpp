#include "geometry_core/uv_PointParams.h"

#include <gtest/gtest.h>

#include "UvFixtures.h"
#include "support/ErTestSupport.h"

namespace uv_PointParams_test {

struct Scope {
  test::ScopedTolerance tol;
  UvPointSetState state = *nhRefUvPointSetState();
  ~Scope() { *nhRefUvPointSetState() = state; }
};

TEST(uvMkPar3, PointsGetTheirParametersAndChainsContinue) {
  Scope scope;
  auto s = test::MakeWavyBicubic();
  std::vector<double> pts;
  const double uv[4][2] = {{0.2, 0.3}, {0.3, 0.35}, {0.4, 0.45}, {0.5, 0.5}};
  for (const auto& q : uv) {
    const auto p = test::SurfacePoint(s.get(), q[0], q[1]);
    pts.insert(pts.end(), p.begin(), p.end());
  }
  std::vector<double> feet(12), params(12);
  double maxDist = -1;
  int32_t pole = -1, seam = -1;
  ASSERT_EQ(uvMkPar3(0, s.get(), 0, 4, pts.data(), feet.data(), params.data(), &maxDist, &pole, &seam), 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(params[3 * i], uv[i][0], 1e-6) << i;
    EXPECT_NEAR(params[3 * i + 1], uv[i][1], 1e-6) << i;
  }
  EXPECT_LT(maxDist, 1e-6);
  EXPECT_EQ(pole, 0);
  EXPECT_NEAR(nhRefUvPointSetState()->u, 0.5, 1e-6) << "the next call starts at the last point";

  auto other = test::MakeWavyBicubic();
  test::ScopedErrorRecord record;
  EXPECT_EQ(uvMkPar3(1, other.get(), 0, 4, pts.data(), feet.data(), params.data(), &maxDist, &pole, &seam), 5);
  EXPECT_EQ(nhRefUvPointSetState()->surface, s.get());
  EXPECT_EQ(uvMkPar3(0, s.get(), 5, 4, pts.data(), feet.data(), params.data(), &maxDist, &pole, &seam), 3);
}

TEST(uvMkPar3, TwoPointsOnASphereComeBackAsTwo) {
  Scope scope;
  auto sphere = test::MakeFullSphere();
  const auto a = test::SurfacePoint(sphere.get(), 0.3, 0.2);
  const auto b = test::SurfacePoint(sphere.get(), 0.4, 0.2);
  std::vector<double> pts(a);
  pts.insert(pts.end(), b.begin(), b.end());
  std::vector<double> feet(6), params(6);
  double maxDist = -1;
  int32_t pole = -1, seam = -1;
  ASSERT_EQ(uvMkPar3(0, sphere.get(), 0, 2, pts.data(), feet.data(), params.data(), &maxDist, &pole, &seam), 0);
  EXPECT_NEAR(params[0], 0.3, 1e-6);
  EXPECT_NEAR(params[3], 0.4, 1e-6);
  EXPECT_NEAR(params[4], 0.2, 1e-6);
}

}  // namespace uv_PointParams_test
