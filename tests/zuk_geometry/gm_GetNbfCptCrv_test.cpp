#include "zuk_geometry/gm_GetNbfCptCrv.h"

#include <gtest/gtest.h>

#include "CreaseSurfaces.h"
#include "geometry_core/ac_CurveAccessor.h"

namespace gm_GetNbfCptCrv_test {

using test::Knots;

// Point (i, j) = (i, 10 j, i j) on a surface of u order 3 and v order 2.
TEST(gm_GetNbfCptCrv, RowsRunInTheOtherDirection) {
  auto s = test::MakeSurface(3, 2, Knots(3, {0.5}), Knots(2, {0.3, 0.6}), [](int i, int j) {
    return std::array<double, 3>{double(i), 10.0 * j, double(i * j)};
  });
  ASSERT_NE(s, nullptr);
  struct Case { int32_t dir, index, count, order; };
  const Case cases[] = {{0, 2, 4, 2}, {1, 3, 4, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir);
    NW_CURVE* c = nullptr;
    ASSERT_EQ(gm_GetNbfCptCrv(s.get(), k.dir, k.index, &c), 0);
    NwCurvePtr owner(c);
    int32_t n = 0, ord = 0;
    ASSERT_EQ(nwGetInt(c, &ord, &n, nullptr), 0);
    EXPECT_EQ(n, k.count);
    EXPECT_EQ(ord, k.order);
    for (int32_t m = 0; m < n; ++m) {
      double p[3];
      ASSERT_EQ(ac_GetNbcCptOrd(1e-12, c, m, p), 0);
      const int i = k.dir == 0 ? k.index : m;
      const int j = k.dir == 0 ? m : k.index;
      EXPECT_DOUBLE_EQ(p[0], i);
      EXPECT_DOUBLE_EQ(p[1], 10.0 * j);
      EXPECT_DOUBLE_EQ(p[2], i * j);
    }
    double knot = -1.0;
    ASSERT_EQ(ac_GetNbcKnot(c, ord, &knot), 0);
    EXPECT_DOUBLE_EQ(knot, k.dir == 0 ? 0.3 : 0.5);
  }
  NW_CURVE* c = nullptr;
  EXPECT_EQ(gm_GetNbfCptCrv(s.get(), 2, 0, &c), 2);
  EXPECT_EQ(gm_GetNbfCptCrv(s.get(), 0, 4, &c), 4);
  EXPECT_EQ(gm_GetNbfCptCrv(s.get(), 1, -1, &c), 4);
  EXPECT_EQ(gm_GetNbfCptCrv(nullptr, 0, 0, &c), 1);
  EXPECT_EQ(c, nullptr);
}

}  // namespace gm_GetNbfCptCrv_test
