#include "zuk_access/ax_SpecialTolerances.h"

#include <gtest/gtest.h>

#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/KevAutoRestoreSpecialToleranceAndFlag.h"

namespace ax_SpecialTolerances_test {

struct SpecialToleranceTest : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    ax_InitializeSpecialToleranceAndFlag(model);
  }
};

TEST_F(SpecialToleranceTest, DefaultsAfterInitialisation) {
  EXPECT_EQ(ax_GetAngleTol4BreakingUvc(model), 10.0);
  EXPECT_EQ(ax_GetMaxNumSrfCpt(model), 250000);
  EXPECT_EQ(ax_GetRelativeTolScale(model), 0.0001);
  EXPECT_EQ(ax_GetLowerBndTolCoincOrg(model), 0.0);
  EXPECT_EQ(ax_GetFlagToApproximateAnalyticInReadYrf(model), 2);
  EXPECT_EQ(ax_GetMaxVertexMovementDirectly(model), -1.0);
  EXPECT_EQ(ax_GetFlagToMergeShellInStitchEdges(model), 1);
  EXPECT_EQ(ax_GetSelfIntSurfFactor(model), 3.3);
  int32_t rgb[3] = {0, 0, 0};
  ax_GetNoMergeFilletCornerColor(model, &rgb[0], nullptr, &rgb[2]);
  EXPECT_EQ(rgb[0], -1);
  EXPECT_EQ(rgb[1], 0);
  EXPECT_EQ(rgb[2], -1);
  double g1[2] = {};
  ax_GetModelTolCheckFacesG1ToBeModified(model, &g1[0], &g1[1]);
  EXPECT_EQ(g1[0], 0.5);
  EXPECT_EQ(g1[1], 1.0);
  // A second initialisation resets everything but the two bounds.
  ax_SetLowerBndTolCoincOrg(model, 0.3);
  ax_SetTol4MergingSmallFace(model, 0.3);
  ax_InitializeSpecialToleranceAndFlag(model);
  EXPECT_EQ(ax_GetLowerBndTolCoincOrg(model), 0.3);
  EXPECT_EQ(ax_GetTol4MergingSmallFace(model), -1.0);
}

TEST_F(SpecialToleranceTest, SettersWithRules) {
  ax_SetAutoStitchTolerance(model, 0.0);
  EXPECT_EQ(ax_GetAutoStitchTolerance(model), -1.0);
  ax_SetAutoStitchTolerance(model, 0.2);
  EXPECT_EQ(ax_GetAutoStitchTolerance(model), 0.2);
  double ratio = 0.0;
  EXPECT_EQ(ax_SetFaceLimitAspectRatio(model, 2.0), 0);
  EXPECT_EQ(ax_GetFaceLimitAspectRatio(model, &ratio), 0);
  EXPECT_EQ(ratio, 100.0);
  EXPECT_EQ(ax_SetFaceLimitAspectRatio(model, 2.5), 0);
  EXPECT_EQ(ax_GetFaceLimitAspectRatio(model, &ratio), 0);
  EXPECT_EQ(ratio, 2.5);
  ax_SetUnderBoundTol4ApxCrv(model, -3.0);
  EXPECT_EQ(ax_GetUnderBoundTol4ApxCrv(model), 0.00005);
  ax_SetAvoidMinCurvatureRadiusSrfOrg(model, 0.0);
  EXPECT_EQ(ax_GetAvoidMinCurvatureRadiusSrfOrg(model), 0.1);

  ax_SetModelTolerance(model, 1, 1e-5);
  EXPECT_EQ(ax_SetRelativeTolScale(model, 1e-6), 3);
  EXPECT_EQ(ax_GetRelativeTolScale(model), 0.0001);

  EXPECT_EQ(ax_SetFlagToSpecifyMarginInTrimSurf(model, 1, 0.2), 0);
  EXPECT_EQ(ax_GetFlagToSpecifyMarginInTrimSurf(model), 1);
  EXPECT_EQ(ax_GetWidthMarginInTrimSurf(model), 0.2);
  EXPECT_EQ(ax_SetFlagToSpecifyMarginInTrimSurf(model, 2, -0.1), 1);
  EXPECT_EQ(ax_SetFlagToSpecifyMarginInTrimSurf(model, -1, 0.1), 1);
  EXPECT_EQ(ax_GetFlagToSpecifyMarginInTrimSurf(model), 1);
  EXPECT_EQ(zuk::ax_SetFlagNoFillHoleInRemoveSliverFace(model, 3), 1);
  EXPECT_EQ(zuk::ax_SetFlagNoFillHoleInRemoveSliverFace(model, 2), 0);
  EXPECT_EQ(ax_GetFlagNoFillHoleInRemoveSliverFace(model), 2);
}

TEST_F(SpecialToleranceTest, EnvironmentOverridesTheStoredMergeTolerances) {
  ax_SetModelRelativeMergeTolMaxEdge(model, 0.07);
  {
    test::ScopedEnvVar env("HOX_RELATIVE_MERGE_TOL_MAX_EDGE", "0.2");
    EXPECT_EQ(ax_GetRelativeMergeTolMaxEdge(model), 0.2);
  }
  {
    test::ScopedEnvVar env("HOX_RELATIVE_MERGE_TOL_MAX_EDGE", "");
    EXPECT_EQ(ax_GetRelativeMergeTolMaxEdge(model), 0.07);
  }
  test::ScopedEnvVar env("HOX_MAX_PNT_FOR_CHECK_SELF_INT_SURF", "1234");
  ax_SetMaxPointForCheckSelfIntSurf(model);
  EXPECT_EQ(ax_GetMaxPointForCheckSelfIntSurf(model), 1234);
}

TEST(ax_SpecialToleranceAndFlag, NullModelFallbacks) {
  EXPECT_EQ(ax_GetFlagCallingProcess(nullptr), 0);
  EXPECT_EQ(ax_IsCalledFromHealing(nullptr), 0);
  EXPECT_EQ(ax_GetAnglePerpInsertCurve(nullptr), -1.0);
  EXPECT_EQ(ax_GetMaxNumCrvCpt(nullptr), 750);
  double ratio = 0.0;
  EXPECT_EQ(ax_GetFaceLimitAspectRatio(nullptr, &ratio), 2);
  EXPECT_EQ(ratio, 100.0);
  EXPECT_EQ(ax_GetFaceLimitAspectRatio(nullptr, nullptr), 1);
  double fit[2] = {7.0, 7.0};
  ax_GetTol4FitTarget(nullptr, &fit[0], &fit[1]);
  EXPECT_EQ(fit[0], 7.0);
  ax_SetTol4MergingSmallFace(nullptr, 1.0);  // nothing to store into
  EXPECT_EQ(ax_GetSpecialToleranceAndFlag(nullptr, nullptr), 1);
}

TEST_F(SpecialToleranceTest, GuardPutsTheBlockBack) {
  ax_SetFlagCallingProcess(model, 2);
  EXPECT_EQ(ax_IsCalledFromHealing(model), 1);
  {
    zuk::KevAutoRestoreSpecialToleranceAndFlag guard(true);
    guard.Store();
    ax_SetTol4MergingSmallFace(model, 0.5);
    guard.Store();  // a second store changes nothing
    ax_SetTol4MergingSmallFace(model, 0.7);
    EXPECT_EQ(guard.GetState(), 1);
  }
  EXPECT_EQ(ax_GetTol4MergingSmallFace(model), -1.0);
  EXPECT_EQ(ax_GetFlagCallingProcess(model), 2);
  { zuk::KevAutoRestoreSpecialToleranceAndFlag unused; }  // never stored: nothing
  EXPECT_EQ(ax_GetTol4MergingSmallFace(model), -1.0);
}

}  // namespace ax_SpecialTolerances_test
