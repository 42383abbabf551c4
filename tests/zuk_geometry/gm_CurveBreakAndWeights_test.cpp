// Breaking a curve without leaving a too-short piece, and the polynomial copy
// of a rational curve whose weights are all equal.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ModelToleranceTest.h"
#include "zuk_geometry/gm_CheckResultOfBreakingNbc.h"
#include "zuk_geometry/gm_UnrationalizeNbcWithSameWeights.h"

namespace gm_CurveBreakAndWeights_test {

using test::BrepWorld;

/// A quadratic through (0,0,0), (5,5,0), (10,0,0) with the given weights
/// (stored homogeneous: the points are multiplied by their weights).
NwCurvePtr Quadratic(const double adWeight[3]) {
  const double adXyz[3][3] = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
  double adCpnt[12];
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) adCpnt[4 * i + k] = adXyz[i][k] * adWeight[i];
    adCpnt[4 * i + 3] = adWeight[i];
  }
  const double adKnot[6] = {0, 0, 0, 1, 1, 1};
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

struct CurveTests : test::ModelToleranceTest {};

TEST_F(CurveTests, BreakNearAnEndIsRefused) {
  const NwCurvePtr pzLine(BrepWorld::Line({0, 0, 0}, {10, 0, 0}));
  struct Case {
    const char* what;
    double dParam, dLenTol;
    int32_t bAcceptable;
  };
  const Case aCases[] = {
      {"middle", 0.5, 0.1, 1},
      {"half a tolerance from the start", 0.005, 0.1, 0},
      {"half a tolerance from the end", 0.995, 0.1, 0},
      {"just over a tolerance from the start", 0.011, 0.1, 1},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.what);
    int32_t bAcceptable = -1;
    ASSERT_EQ(gm_CheckResultOfBreakingNbc(adTol, c.dLenTol, pzLine.get(), c.dParam, &bAcceptable), 0);
    EXPECT_EQ(bAcceptable, c.bAcceptable);
  }
  // A closed loop: the chord from start to break is short though the arc is long.
  const double adCpnt[16] = {0, 0, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1, 0, 0, 0, 1};
  const double adKnot[6] = {0, 0, 1.0 / 3, 2.0 / 3, 1, 1};
  NW_CURVE* pzRaw = nullptr;
  ASSERT_EQ(nwStNURB2(2, 4, adCpnt, adKnot, 3, 0, &pzRaw), 0);
  const NwCurvePtr pzLoop(pzRaw);
  int32_t bAcceptable = -1;
  ASSERT_EQ(gm_CheckResultOfBreakingNbc(adTol, 0.1, pzLoop.get(), 0.9999, &bAcceptable), 0);
  EXPECT_EQ(bAcceptable, 0);
  ASSERT_EQ(gm_CheckResultOfBreakingNbc(adTol, 0.1, pzLoop.get(), 0.5, &bAcceptable), 0);
  EXPECT_EQ(bAcceptable, 1);
  EXPECT_EQ(gm_CheckResultOfBreakingNbc(adTol, 0.1, nullptr, 0.5, &bAcceptable), 1);
}

TEST_F(CurveTests, EqualWeightsGiveThePolynomialCurve) {
  const double adEqual[3] = {2, 2, 2};
  const NwCurvePtr pzCurve = Quadratic(adEqual);
  int32_t bDone = 0;
  NW_CURVE* pzRaw = nullptr;
  ASSERT_EQ(gm_UnrationalizeNbcWithSameWeights(adTol, pzCurve.get(), &bDone, &pzRaw), 0);
  const NwCurvePtr pzNew(pzRaw);
  ASSERT_EQ(bDone, 1);
  ASSERT_NE(pzNew, nullptr);
  EXPECT_EQ(pzNew->ratflg, 0);
  for (const double t : {0.0, 0.3, 0.5, 1.0}) {
    SCOPED_TRACE(t);
    double a[3] = {}, b[3] = {};
    ASSERT_EQ(nwGtPtVc(adTol, 0, t, pzCurve.get(), a, nullptr, nullptr), 0);
    ASSERT_EQ(nwGtPtVc(adTol, 0, t, pzNew.get(), b, nullptr, nullptr), 0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-12);
  }

  const double adMixed[3] = {1, 2, 1};
  const NwCurvePtr pzRational = Quadratic(adMixed);
  NW_CURVE* pzNone = nullptr;
  ASSERT_EQ(gm_UnrationalizeNbcWithSameWeights(adTol, pzRational.get(), &bDone, &pzNone), 0);
  EXPECT_EQ(bDone, 0);
  EXPECT_EQ(pzNone, nullptr);
  EXPECT_EQ(gm_UnrationalizeNbcWithSameWeights(adTol, pzRational.get(), nullptr, &pzNone), 1);
}

}  // namespace gm_CurveBreakAndWeights_test
