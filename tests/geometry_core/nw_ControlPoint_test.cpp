#include "geometry_core/nw_ControlPoint.h"

#include <gtest/gtest.h>

#include <numbers>

#include "GeoFixtures.h"
#include "geometry_core/nf_IsoLength.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_RecordFlag.h"
#include "support/ErTestSupport.h"

namespace nw_ControlPoint_test {

int g_iCalls = 0;
void CountCall(NH_MODIFY_TRACKER*) { ++g_iCalls; }

TEST(nwGtXYZW, PlanarLayoutsReadAsFourValues) {
  const auto planar = test::MakeCurve(2, {1, 2, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 2, 0);
  const auto planar_rat = test::MakeCurve(2, {1, 2, 0, 2, 3, 4, 0, 1}, {0, 0, 1, 1}, 2, 1);
  double p[4];
  nwGtXYZW(planar.get(), 1, p);
  EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{3, 4, 0, 1}));
  nwGtXYZW(planar_rat.get(), 0, p);
  EXPECT_EQ(std::vector<double>(p, p + 4), (std::vector<double>{2, 4, 0, 2})) << "homogeneous";
}

TEST(nwStXYZW, ReportsOnlyTheFirstRealChange) {
  const NhModifyCallBack previous = nhSetModifyCallBack(CountCall);
  g_iCalls = 0;
  auto curve = test::MakeCurve(2, {1, 2, 0, 1, 3, 4, 0, 1}, {0, 0, 1, 1}, 2, 0);
  nwSetModifiedFlag(curve.get(), 0);
  const double same[4] = {1, 2, 9, 7};  // z and w are not stored by this layout
  nwStXYZW(curve.get(), 0, same);
  EXPECT_EQ(g_iCalls, 0);
  const double moved[4] = {5, 6, 0, 1};
  nwStXYZW(curve.get(), 0, moved);
  nwStXYZW(curve.get(), 1, moved);
  EXPECT_EQ(g_iCalls, 1);
  double p[4];
  nwGtXYZW(curve.get(), 1, p);
  EXPECT_EQ(p[0], 5.0);
  EXPECT_TRUE(nwSetModifiedFlag(curve.get(), 7));
  EXPECT_EQ(curve->tracker.notified, 1);
  int owner = 0;
  nwSetModifyOwner(curve.get(), &owner);
  EXPECT_EQ(curve->tracker.owner, &owner);
  nhSetModifyCallBack(previous);
}

TEST(nfLenIsoSeg, MeasuresEitherIsoDirection) {
  test::ScopedTolerance tol;
  const auto cyl = test::MakeQuarterCylinder(2.0, 3.0);
  double length = 0.0;
  ASSERT_EQ(nfLenIsoSeg(test::kTol, 1, 0.3, 0.0, 0.5, cyl.get(), &length), 0);
  EXPECT_NEAR(length, 1.5, 1e-12) << "u fixed: the axis direction";
  ASSERT_EQ(nfLenIsoSeg(test::kTol, 2, 0.5, 0.0, 1.0, cyl.get(), &length), 0);
  EXPECT_GT(length, 0.9 * std::numbers::pi);
  EXPECT_LE(length, std::numbers::pi + 1e-12) << "chords never exceed the arc";

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfLenIsoSeg(test::kTol, 3, 0.5, 0.0, 1.0, cyl.get(), &length), 2);
  EXPECT_EQ(nfLenIsoSeg(test::kTol, 1, 0.5, 0.0, 1.0, nullptr, &length), 1);
}

TEST(nwStClsF, TwoArgumentFormClosesWithinTheCoincidentTolerance) {
  test::ScopedTolerance tol;
  const double near_tol[2] = {1e-3, 1e-12};
  const double tight_tol[2] = {1e-6, 1e-12};
  const std::vector<double> loop = {0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0.0005, 0, 1};
  auto a = test::MakeCurve(2, loop, test::ClampedKnots(2, 5), 3, 0);
  auto b = test::MakeCurve(2, loop, test::ClampedKnots(2, 5), 3, 0);
  ASSERT_EQ(nwStClsF(near_tol, a.get()), 0);
  ASSERT_EQ(nwStClsF(tight_tol, b.get()), 0);
  EXPECT_EQ(a->clsflg, 1);
  EXPECT_EQ(b->clsflg, 0);
}

TEST(nhGetSmallTol, IsTheFourthTolerance) {
  test::ScopedTolerance tol;
  EXPECT_EQ(nhGetSmallTol(), std::min(1e5 * test::kTol[1], 1e-7));
  EXPECT_EQ(nhGetParamTol(), test::kTol[1]);
}

}  // namespace nw_ControlPoint_test
