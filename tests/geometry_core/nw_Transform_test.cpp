// nwMtxNbs: control points follow the matrix; a rigid motion keeps flags and the
// analytic form (moved with the curve), any other matrix drops them.
#include "geometry_core/nw_Transform.h"

#include <gtest/gtest.h>

#include "geometry_core/GeoFixtures.h"
#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "support/ErTestSupport.h"

namespace nw_Transform_test {

constexpr double kMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
constexpr double kScale2[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
constexpr double kMirrorX[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The line from (1, 0, 0) to (3, 0, 0) with its line form and set flags.
test::CurvePtr MakeLineWithForm() {
  test::CurvePtr c = test::MakeCurve(2, {1, 0, 0, 1, 3, 0, 0, 1}, {0, 0, 1, 1}, 3, 0);
  const double o[3] = {1, 0, 0}, d[3] = {1, 0, 0};
  NW_LINE* line = nullptr;
  nwSetLin(o, d, 0.0, 2.0, &line);
  ax_SetNbcType(c.get(), NW_TYPE_LINE);
  ac_SetNbcLine(c.get(), line);
  ac_SetNbcOpnCls(c.get(), 0);
  ac_SetNbcPlnflg(c.get(), 1);
  return c;
}

double PointX(const NW_CURVE* c, int i) {
  double p[8];
  nwGetDbl(c, p, nullptr);
  return p[i * 4] / p[i * 4 + 3];
}

TEST(nwMtxNbs, RigidMotionMovesTheFormAndKeepsTheFlags) {
  const test::ScopedErrorRecord record;
  for (const double* m : {kMove, kMirrorX}) {
    const test::CurvePtr c = MakeLineWithForm();
    ASSERT_EQ(nwMtxNbs(test::kTol, m, c.get()), 0);
    const auto* line = static_cast<const NW_LINE*>(c->cvgeom);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(c->type, NW_TYPE_LINE);
    EXPECT_EQ(c->clsflg, 0);
    EXPECT_EQ(line->origin[0], m == kMove ? 11.0 : -1.0);
    EXPECT_EQ(line->dirvec[0], m == kMove ? 1.0 : -1.0);
    EXPECT_EQ(PointX(c.get(), 1), m == kMove ? 13.0 : -3.0);
  }
}

TEST(nwMtxNbs, OtherMatricesDropTheFormAndFlags) {
  const test::ScopedErrorRecord record;
  const test::CurvePtr c = MakeLineWithForm();
  ASSERT_EQ(nwMtxNbs(test::kTol, kScale2, c.get()), 0);
  EXPECT_EQ(c->cvgeom, nullptr);
  EXPECT_EQ(c->type, -1);
  EXPECT_EQ(c->clsflg, -1);
  EXPECT_EQ(c->plnflg, -1);
  EXPECT_EQ(PointX(c.get(), 1), 6.0);
}

TEST(nwMtxNbs, AZeroWeightLeavesEveryPointInPlace) {
  const test::ScopedErrorRecord record;
  EXPECT_EQ(nwMtxNbs(test::kTol, kMove, nullptr), 1);
  const test::CurvePtr c = test::MakeCurve(2, {1, 0, 0, 1, 2, 0, 0, 1, 5, 0, 0, 1}, {0, 0, 0.5, 1, 1}, 3, 1);
  double p[12];
  nwGetDbl(c.get(), p, nullptr);
  p[7] = 0.0;  // the middle point's weight
  nwSetDbl(c.get(), p, nullptr);
  EXPECT_EQ(nwMtxNbs(test::kTol, kMove, c.get()), 2);
  nwGetDbl(c.get(), p, nullptr);
  EXPECT_EQ(p[0], 1.0) << "a point before the bad one must not move";
  EXPECT_EQ(p[8], 5.0);
}

TEST(nwMtxNbs, MovedPointsDropTheEvaluationCaches) {
  const test::ScopedErrorRecord record;
  const test::CurvePtr c = MakeLineWithForm();
  ASSERT_EQ(ac_PrepareNbcPolynomial(c.get()), 0);
  ASSERT_NE(c->plcurv, nullptr);
  ASSERT_EQ(nwMtxNbs(test::kTol, kMove, c.get()), 0);
  EXPECT_EQ(c->plcurv, nullptr) << "a cache of the old points would evaluate the old curve";
  EXPECT_NE(c->cvgeom, nullptr) << "a rigid motion keeps the analytic form";
}

}  // namespace nw_Transform_test
