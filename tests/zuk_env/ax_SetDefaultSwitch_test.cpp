#include "zuk_env/ax_SetDefaultSwitch.h"

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/uv_CurveSettings.h"
#include "support/ModelRecordFixture.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetDefaultSwitch_test {

using namespace zuk;

// A model of the given pair with all switches 0; the switch tables are put back.
struct DefaultSwitchTest : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    ax_InitializeSpecialToleranceAndFlag(model);
  }
  void TearDown() override {
    uvSetTryOtherMethod(0);
    test::ModelRecordFixture::TearDown();
  }
  void Pair(int32_t iSource, int32_t iTarget) {
    ASSERT_EQ(ax_SetModelOrgCadId(model, iSource), 0);
    ASSERT_EQ(ax_SetModelDstCadId(model, iTarget), 0);
  }
  static int Get(int32_t iSwitch) { return ax_GetSwitchValue(iSwitch, nullptr); }
  static void Set(int32_t iSwitch, int iValue) { ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue)); }
  static std::array<int, kAxSwitchCount> Snapshot() { return test::SwitchTableGuard::Snapshot(); }
  test::SwitchTableGuard switches;
};

TEST_F(DefaultSwitchTest, DependencyUpdateIsLockedByHealCasualFour) {
  Set(HEAL_CASUAL, 4);
  Set(HEAL_EXTENDED, 2);
  Set(CALCULATE_VERTEX, 1);
  Set(APPROXIMATE_SRF, 0);
  Set(SPHERE_FORM, 1);
  const auto before = Snapshot();
  ax_UpdateSwitchDependency();
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(DefaultSwitchTest, ExtendedHealingDerivesSegmentsLoopsAndSpiralCheck) {
  Set(HEAL_EXTENDED, 2);
  Set(REMOVE_SEG_CRV, 0);
  Set(RECALC_ILLEGAL_SURFACE, 0x40);
  ax_UpdateSwitchDependency();
  EXPECT_EQ(Get(REMOVE_SEG_CRV), 2);
  EXPECT_EQ(Get(DIVIDE_SELFINT_INNER_LOOP), 1);
  EXPECT_NE(Get(CHECK_SPIRAL) & 2, 0);
  EXPECT_EQ(Get(RECALC_ILLEGAL_SURFACE), 5) << "bit 0x40 gives way to 5";
  EXPECT_EQ(Get(DIVIDE_SELFINT_FACE), 3);
  EXPECT_EQ(Get(FIT_VERTEX), 1) << "edge healing on faces needs fitted vertices";
}

TEST_F(DefaultSwitchTest, AnalyticFormsAreRecalculatedOnlyWithoutSurfaceApproximation) {
  Set(SPHERE_FORM, 1);
  Set(TORUS_FORM, 1);
  ax_UpdateSwitchDependency();
  EXPECT_EQ(Get(RECALC_ANALYTIC_SRF), 0x12);
  Set(RECALC_ANALYTIC_SRF, 0);
  Set(APPROXIMATE_SRF, 1);
  ax_UpdateSwitchDependency();
  EXPECT_EQ(Get(RECALC_ANALYTIC_SRF), 0);
}

TEST_F(DefaultSwitchTest, ParasolidTypeZeroTwiceRestoresTheBadUvcBit) {
  Pair(104, 114);
  Set(RESET_BAD_UVC, 0x21);
  st_SetSwitchForParasolidConversion(104, 114);
  st_SetSwitchForParasolidConversion(104, 114);
  EXPECT_EQ(Get(RESET_BAD_UVC), 0x21);
  Set(PARASOLID_CONVERSION_TYPE, 2);
  st_SetSwitchForParasolidConversion(114, 114);
  EXPECT_EQ(Get(REMOVE_SMALL_FACE), 19);
  EXPECT_EQ(Get(BREAK_SELFINT_SURFACE), 2) << "a source of the family";
  EXPECT_EQ(uvGetTryOtherMethod(), 1);
  double dRatio = 0.0;
  ASSERT_EQ(ax_GetFaceLimitAspectRatio(model, &dRatio), 0);
  EXPECT_EQ(dRatio, 15.0);
}

TEST_F(DefaultSwitchTest, MinimalHealingIsRefusedForTheXvlTarget) {
  Pair(104, 130);
  Set(HEAL_CASUAL, 1);
  Set(HEAL_EDGE_ON_FACE, 3);
  const auto before = Snapshot();
  ax_SetPerformanceModeForMinimalHealing();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(HasEntry(PopAll(), "minimal healing setting is not needed for to-XVL healing"));
}

TEST_F(DefaultSwitchTest, MinimalHealingSwitchesOffTheRepairsTheTargetCanDoWithout) {
  Pair(117, 101);
  Set(HEAL_CASUAL, 1);
  Set(HEAL_EDGE_ON_FACE, 3);
  Set(MERGE_SHORT_CURVE, 5);
  Set(REMOVE_DEGEN_SURFACE, 7);
  Set(DIVIDE_CLOSED_CURVE, 1);
  ax_SetPerformanceModeForMinimalHealing();
  EXPECT_EQ(Get(HEAL_EDGE_ON_FACE), 2);
  EXPECT_EQ(Get(MERGE_SHORT_CURVE), 1);
  EXPECT_EQ(Get(REMOVE_DEGEN_SURFACE), 2);
  EXPECT_EQ(Get(DIVIDE_CLOSED_CURVE), 0) << "source 117 closes curves itself";
  Set(HEAL_CASUAL, 0);
  Set(CONNECT_TAN_CRV, 1);
  ax_SetPerformanceModeForMinimalHealing();
  EXPECT_EQ(Get(CONNECT_TAN_CRV), 1) << "only while HEAL_CASUAL is 1";
}

TEST_F(DefaultSwitchTest, VertexMovementFollowsThePointCoincidenceTolerance) {
  Pair(117, 117);
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 0, 0.001), 0);
  EXPECT_EQ(ax_CheckSpecialFlagAndToleranceDependency(), 0);
  EXPECT_DOUBLE_EQ(ax_GetMaxVertexMovementDirectly(model), 0.011);
  double dTol0 = 0.0;
  double dTol1 = 0.0;
  ax_GetTol4FitTarget(model, &dTol0, &dTol1);
  EXPECT_EQ(dTol0, -1.0);
  EXPECT_EQ(dTol1, 0.01);
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 0, 0.01), 0);
  EXPECT_EQ(ax_CheckSpecialFlagAndToleranceDependency(), 0);
  EXPECT_EQ(ax_GetMaxVertexMovementDirectly(model), -1.0);
}

TEST_F(DefaultSwitchTest, DependencyCheckStopsWhereTheSystemsCannotBeRead) {
  ax_SetModel(nullptr);
  EXPECT_EQ(ax_CheckSpecialFlagAndToleranceDependency(), 11);
  EXPECT_EQ(st_SetAdditionalDefaultEnvironment(), 11);
  ax_SetModel(model);
}

TEST_F(DefaultSwitchTest, AdditionalDefaultsOfTheNativePair) {
  Pair(104, 104);
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 0, 0.05), 0);
  EXPECT_EQ(st_SetAdditionalDefaultEnvironment(), 0);
  EXPECT_EQ(ax_GetMaxNumSrfCpt(model), 85000);
  EXPECT_EQ(ax_GetRatioForAngleTolToConnectTanCrv(model), 1.5);
  EXPECT_EQ(ax_GetFlagToSkipShellInterfereInSeparatingOuterShell(model), 1);
  double dTol0 = 0.0;
  double dTol1 = 0.0;
  ax_GetTol4FitTarget(model, &dTol0, &dTol1);
  EXPECT_DOUBLE_EQ(dTol0, 0.02);
  EXPECT_EQ(dTol1, -1.0);
}

TEST_F(DefaultSwitchTest, PresetsApplyTheirLists) {
  st_SetHealForPDQFromV5ToNX();
  EXPECT_EQ(Get(PARASOLID_CONVERSION_TYPE), 2);
  EXPECT_EQ(Get(LIMIT_SRF_TYPE_NURBS), 192);
  EXPECT_EQ(Get(APX_LMT_CRV_ORD), 4) << "set after the conversion settings";
  EXPECT_EQ(ax_GetDivideSelfIntFaceSafeRatio(model), 1.05);
  st_SetHealForPDQFromUgToV5();
  EXPECT_EQ(Get(REMOVE_SMALL_FACE), 3);
  EXPECT_EQ(Get(USE_UV3D_IN_HEALING), 1);
}

}  // namespace ax_SetDefaultSwitch_test
