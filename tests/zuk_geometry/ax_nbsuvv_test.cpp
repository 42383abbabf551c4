#include "zuk_geometry/ax_nbsuvv.h"

#include <gtest/gtest.h>

#include "CreaseSurfaces.h"
#include "geometry_core/nw_CurveEval.h"

namespace ax_nbsuvv_test {

using test::Knots;
using IsoTest = test::CreaseFixture;

// Point (i, j) = (10 i, j, 0) on a bilinear patch: the iso curve at u = 0.3
// runs from (3, 0) to (3, 1), the one at v = 0.6 from (0, 0.6) to (10, 0.6).
TEST_F(IsoTest, IsoCurvesAtAFixedUOrV) {
  auto s = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [](int i, int j) {
    return std::array<double, 3>{10.0 * i, 1.0 * j, 0.0};
  });
  struct Case { int32_t dir; double at; double start[3], end[3]; };
  const Case cases[] = {{1, 0.3, {3, 0, 0}, {3, 1, 0}}, {2, 0.6, {0, 0.6, 0}, {10, 0.6, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dir);
    NW_CURVE* c = nullptr;
    ASSERT_EQ(ax_nbsuvv(tol, k.dir, k.at, s.get(), &c), 0);
    NwCurvePtr owner(c);
    double p[3];
    ASSERT_EQ(nwGtPtVc(tol, 0, 0.0, c, p, nullptr, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], k.start[i], 1e-12);
    ASSERT_EQ(nwGtPtVc(tol, 0, 1.0, c, p, nullptr, nullptr), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], k.end[i], 1e-12);
  }
  NW_CURVE* c = nullptr;
  EXPECT_EQ(ax_nbsuvv(tol, 0, 0.5, s.get(), &c), 1);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_nbsuvv|1|Invalid value for the rotation direction"));
  EXPECT_NE(ax_nbsuvv(tol, 1, 2.0, s.get(), &c), 0);
  EXPECT_TRUE(HasEntry(PopAll(), "zkNbsUvv"));
  EXPECT_EQ(c, nullptr);
}

}  // namespace ax_nbsuvv_test
