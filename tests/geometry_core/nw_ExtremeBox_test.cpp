// Sample parameters per knot span, and the box of a curve from a refined copy,
// which is tighter than its control-point box.
#include "geometry_core/nw_ExtremeBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_SampleParam.h"

namespace nw_ExtremeBox_test {

constexpr double kTols[2] = {1e-6, 1e-12};

NW_CURVE* Curve(int32_t mord, const std::vector<double>& xy, const std::vector<double>& knot) {
  std::vector<double> cpnt;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) cpnt.insert(cpnt.end(), {xy[i], xy[i + 1], 0.0, 1.0});
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(mord, static_cast<int32_t>(cpnt.size() / 4), cpnt.data(), knot.data(), 3, 0, &c), 0);
  return c;
}

TEST(st_GetSampleParam, SkipsEmptySpansAndEndsOnTheEnd) {
  NW_CURVE* c = Curve(3, {0, 0, 1, 1, 2, 0, 3, 1, 4, 0}, {0, 0, 0, 1, 1, 2, 2, 2});
  int32_t n = 0;
  double* params = nullptr;
  ASSERT_EQ(st_GetSampleParam(kTols, c, 2, &n, &params), 0);
  ASSERT_EQ(n, 5);
  const double want[5] = {0.0, 0.5, 1.0, 1.5, 2.0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(params[i], want[i]);
  bfFreeMem(&params);
  EXPECT_EQ(st_GetSampleParam(kTols, c, 0, &n, &params), 1);
  nwFreNbs(&c);
  erClear();
}

TEST(nwBoxNbs, TighterThanTheControlPoints) {
  // The parabola through (0, 0) and (2, 0) with its top at y = 1; its middle
  // control point lies at y = 2.
  NW_CURVE* c = Curve(3, {0, 0, 1, 2, 2, 0}, {0, 0, 0, 1, 1, 1});
  double mn[3], mx[3];
  ASSERT_EQ(nwBoxNbs(kTols, c, mn, mx), 0);
  EXPECT_DOUBLE_EQ(mn[0], 0.0);
  EXPECT_DOUBLE_EQ(mx[0], 2.0);
  EXPECT_DOUBLE_EQ(mn[1], 0.0);
  EXPECT_DOUBLE_EQ(mx[1], 1.0);
  double cmn[2], cmx[2];
  ASSERT_EQ(nwBoxNbs2(kTols, c, 2, cmn, cmx), 0);
  EXPECT_DOUBLE_EQ(cmx[1], 2.0);
  // Extreme points are whole points; the first of equal ones is kept.
  double ext[6][3];
  ASSERT_EQ(nwBoxNbs3(kTols, c, ext[0], ext[1], ext[2], ext[3], ext[4], ext[5]), 0);
  EXPECT_DOUBLE_EQ(ext[3][0], 0.5);  // greatest y: first of (0.5, 1), (1, 1), (1.5, 1)
  EXPECT_DOUBLE_EQ(ext[2][0], 0.0);  // least y: (0, 0) before (2, 0)
  EXPECT_EQ(nwBoxNbs(kTols, nullptr, mn, mx), 1);
  nwFreNbs(&c);
  erClear();
}

}  // namespace nw_ExtremeBox_test
