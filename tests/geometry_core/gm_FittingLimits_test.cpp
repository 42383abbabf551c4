#include "geometry_core/gm_FittingLimits.h"

#include <gtest/gtest.h>

#include "geometry_core/uv_CurveSettings.h"

namespace gm_FittingLimits_test {

TEST(gm_FittingLimits, SettersKeepOrNormaliseOutOfRangeValuesAndResetRestoresStartValues) {
  int value = 0;
  EXPECT_EQ(gm_SetMaxIteration4FittingSurface(0), 1);
  EXPECT_EQ(gm_SetMaxIteration4FittingSurface(-3), 1);
  EXPECT_EQ(gm_SetMaxIteration4FittingSurface(15), 0);
  EXPECT_EQ(gm_GetMaxIteration4FittingSurface(&value), 0);
  EXPECT_EQ(value, 15);
  EXPECT_EQ(gm_SetLimitTime4FittingSurface(0), 0);
  EXPECT_EQ(gm_GetLimitTime4FittingSurface(&value), 0);
  EXPECT_EQ(value, -1) << "0 means no limit";
  EXPECT_EQ(gm_SetLimitTime4FittingSurface(180), 0);
  EXPECT_EQ(gm_SetMaxNumCntrl4FittingSurface(9000), 0);
  EXPECT_EQ(gm_SetMaxIteration4FittingConstraintCurves(0), 1);
  EXPECT_EQ(gm_SetMaxIteration4FittingConstraintCurves(7), 0);
  EXPECT_EQ(gm_SetTimeLimit4FittingConstraintCurves(0), 0);
  EXPECT_EQ(gm_GetConstraintFitTimeLimit(&value), 0);
  EXPECT_EQ(value, 0) << "the constraint time limit is stored as given";

  gm_ResetLimits4FittingSurface();
  EXPECT_EQ(gm_GetConstraintFitIterationLimit(&value), 0);
  EXPECT_EQ(value, 7) << "the surface reset leaves the constraint limits";
  gm_ResetAllLimits4FittingSurface();
  const struct {
    const char* what;
    int (*get)(int*);
    int expected;
  } cases[] = {
      {"iterations", gm_GetMaxIteration4FittingSurface, 200},
      {"time", gm_GetLimitTime4FittingSurface, -1},
      {"control points", gm_GetMaxNumCntrl4FittingSurface, -1},
      {"constraint iterations", gm_GetConstraintFitIterationLimit, 200},
      {"constraint time", gm_GetConstraintFitTimeLimit, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.get(nullptr), 1);
    EXPECT_EQ(c.get(&value), 0);
    EXPECT_EQ(value, c.expected);
  }
}

TEST(uv_CurveSettings, OnOffSettersRefuseOtherValues) {
  EXPECT_EQ(uvSetParamMethod(2), 1);
  EXPECT_EQ(uvGetParamMethod(), 0);
  EXPECT_EQ(uvSetTryOtherMethod(1), 0);
  EXPECT_EQ(uvGetTryOtherMethod(), 1);
  EXPECT_EQ(uvSetTryOtherMethod(-1), 1);
  EXPECT_EQ(uvGetTryOtherMethod(), 1);
  EXPECT_EQ(uvSetTryOtherMethod(0), 0);
  EXPECT_EQ(uvSetSubdivLimits(0, -3), 0);
}

}  // namespace gm_FittingLimits_test
