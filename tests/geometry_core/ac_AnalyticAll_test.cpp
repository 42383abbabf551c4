#include "geometry_core/ac_AnalyticAll.h"

#include <gtest/gtest.h>

#include "GeoFixtures.h"
#include "geometry_core/bf_Memory.h"
#include "support/ErTestSupport.h"

namespace ac_AnalyticAll_test {

TEST(ac_AnalyticAll, LatitudesAndTubeAnglesComeInTheirOwnOrder) {
  NF_SPHERE sphere{};
  sphere.type = NF_TYPE_SPHERE;
  sphere.rad = 2.0;
  sphere.topang = 0.25;
  sphere.botang = 2.5;
  double top = 0.0, bottom = 0.0, radius = 0.0;
  EXPECT_EQ(ac_GetSphereAll(&sphere, nullptr, nullptr, nullptr, nullptr, &radius, nullptr,
                            nullptr, &top, &bottom), 0);
  EXPECT_EQ(top, 0.25);
  EXPECT_EQ(bottom, 2.5);
  EXPECT_EQ(radius, 2.0);

  NF_TORUS torus{};
  torus.type = NF_TYPE_TORUS;
  torus.topang = 1.0;
  torus.botang = -1.0;
  double first = 0.0, second = 0.0;
  EXPECT_EQ(ac_GetTorusAll(&torus, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &first, &second), 0);
  EXPECT_EQ(first, -1.0);
  EXPECT_EQ(second, 1.0);
  EXPECT_EQ(ac_GetTorusAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr), 1);
}

TEST(ac_AnalyticAll, ProfileCopiesBelongToTheCaller) {
  test::CurvePtr profile = test::MakeQuarterCircle(1.0);
  NF_REVSRF rev{};
  rev.type = NF_TYPE_REVOLUTION;
  rev.curve = profile.get();
  rev.botprm = 0.0;
  rev.topprm = 1.0;
  double start = -1.0, end = -1.0;
  // No profile asked for: nothing copied, the rest written.
  EXPECT_EQ(ac_GetRevolutionAll(&rev, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, &start, &end), 0);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);
  NW_CURVE* copy = nullptr;
  EXPECT_EQ(ac_GetRevolutionAll(&rev, nullptr, nullptr, nullptr, nullptr, &copy, nullptr, nullptr,
                                nullptr, nullptr), 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, profile.get());
  nwFreNbs(&copy);

  // A tabulated cylinder without its directrix: the copy fails with 1, so 12,
  // with the sweep vector written and the doubles not.
  test::ScopedErrorRecord errors;
  NF_TABCYL tab{};
  tab.type = NF_TYPE_TABCYL;
  tab.swpvec[2] = 3.0;
  tab.bgnheight = 0.5;
  double sweep[3] = {9, 9, 9};
  double hs = -7.0;
  EXPECT_EQ(ac_GetTabCylAll(&tab, sweep, &copy, &hs, nullptr, nullptr, nullptr), 12);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(sweep[2], 3.0);
  EXPECT_EQ(hs, -7.0);
  EXPECT_EQ(ac_GetTabCylAll(&tab, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(ac_AnalyticAll, ControlNetBox) {
  test::ScopedErrorRecord errors;
  // The quarter cylinder's middle arc point (1, 1) has weight sqrt(1/2): the
  // box holds the Cartesian point, not the stored homogeneous one.
  test::SurfacePtr cyl = test::MakeQuarterCylinder(1.0, 2.0);
  double lo[3], hi[3];
  ASSERT_EQ(nfBoxNbf2(test::kTol, cyl.get(), lo, hi), 0);
  EXPECT_DOUBLE_EQ(lo[0], 0.0);
  EXPECT_DOUBLE_EQ(hi[0], 1.0);
  EXPECT_DOUBLE_EQ(hi[1], 1.0);
  EXPECT_DOUBLE_EQ(hi[2], 2.0);

  cyl->cpnt[4 * 1 + 3] = 0.0;  // point (1, 0)
  EXPECT_EQ(nfBoxNbf2(test::kTol, cyl.get(), lo, hi), 1);
  EXPECT_TRUE(test::PopFor("nfBoxNbf2_2", "weight is zero"));
}

TEST(ac_AnalyticAll, NoThrowReleaseClearsTheSlot) {
  void* form = nullptr;
  nfFreGeoNoThrow(&form);
  EXPECT_EQ(form, nullptr);
  NF_PLANE* plane = nullptr;
  ASSERT_EQ(bfCalloc(1, sizeof(NF_PLANE), &plane), 0);
  plane->type = NF_TYPE_PLANE;
  form = plane;
  nfFreGeoNoThrow(&form);
  EXPECT_EQ(form, nullptr);
}

}  // namespace ac_AnalyticAll_test
