#include "zuk_apx/ax_CheckSurfaceCrease.h"

#include <gtest/gtest.h>

#include "../zuk_geometry/CreaseSurfaces.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_free.h"

namespace ax_CheckSurfaceCrease_apx_test {

using test::Knots;
using test::Profile;
using ApxCreaseTest = test::CreaseFixture;

// The entry keeps the first crease per knot of the sampled scan: rows bending
// by 10 and then 25 degrees give 10.
TEST_F(ApxCreaseTest, FirstCreasePerKnotOfTheSampledScan) {
  const double bends[4] = {10, 25, 15, 20};
  auto s = test::MakeSurface(4, 4, Knots(4, {0.5, 0.5, 0.5}), Knots(4, {0.4, 0.4, 0.4}),
                             [&](int i, int j) {
                               const auto p = Profile(7, 3, bends[j % 4])[static_cast<size_t>(i)];
                               const auto q = Profile(7, 3, 30)[static_cast<size_t>(j)];
                               return std::array<double, 3>{p[0], q[0], p[1] + q[1]};
                             });
  int32_t nu = -1, nv = -1, aspect = -1;
  double *up = nullptr, *ua = nullptr, *vp = nullptr, *va = nullptr;
  ASSERT_EQ(ax_CheckSurfaceCrease(tol, s.get(), &nu, &up, &ua, &nv, &vp, &va, &aspect), 0);
  ASSERT_EQ(nu, 1);
  EXPECT_DOUBLE_EQ(up[0], 0.5);
  EXPECT_NEAR(ua[0], 10.0, 1e-6);
  ASSERT_EQ(nv, 1);
  EXPECT_DOUBLE_EQ(vp[0], 0.4);
  EXPECT_NEAR(va[0], 30.0, 1e-6);
  EXPECT_EQ(aspect, 0);
  ax_free(&up);
  ax_free(&ua);
  ax_free(&vp);
  ax_free(&va);

  EXPECT_EQ(ax_CheckSurfaceCrease(tol, s.get(), nullptr, nullptr, nullptr, &nv, nullptr, nullptr,
                                  nullptr),
            1);
}

}  // namespace ax_CheckSurfaceCrease_apx_test
