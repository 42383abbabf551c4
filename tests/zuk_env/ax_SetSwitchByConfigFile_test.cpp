#include "zuk_env/ax_SetSwitchByConfigFile.h"

#include <gtest/gtest.h>

#include "support/ModelRecordFixture.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetSwitchByConfigFile_test {

using namespace zuk;

struct PresetTest : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    ax_InitializeSpecialToleranceAndFlag(model);
  }
  static int Get(int32_t iSwitch) { return ax_GetSwitchValue(iSwitch, nullptr); }
  static void Set(int32_t iSwitch, int iValue) { ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue)); }
  test::SwitchTableGuard switches;
};

TEST_F(PresetTest, PerformanceModePresetFollowsHealCasual) {
  Set(HEAL_CASUAL, 1);
  Set(CHECK_TFACE_SENSE, 3);
  ax_ApplyPerformanceModePreset();
  EXPECT_EQ(Get(CHECK_TFACE_SENSE), 3) << "value 1 has no preset";
  Set(HEAL_CASUAL, 2);
  ax_ApplyPerformanceModePreset();
  EXPECT_EQ(Get(CHECK_TFACE_SENSE), 0);
  EXPECT_EQ(Get(SKIP_EXTEND_SURF), 3);
  Set(HEAL_CASUAL, 3);
  Set(DIVIDE_SELFINT_CURVE, 2);
  ax_ApplyPerformanceModePreset();
  EXPECT_EQ(Get(RECALC_ILLEGAL_SURFACE), 130);
  EXPECT_EQ(Get(DIVIDE_SELFINT_CURVE), 3) << "bit 0 is added";
  EXPECT_EQ(ax_GetRemoveSliverFaceSafeRatio(model), 1.11);
  EXPECT_EQ(ax_GetFlagToSkipShellInterfereInSeparatingOuterShell(model), 1);
}

TEST_F(PresetTest, ConversionPresetsActOnlyWhileTheirSwitchIsOne) {
  ax_ApplyProeSimplificationOffPreset();
  ax_ApplyZovedezuruNurbsPreset(104, 166);
  EXPECT_EQ(Get(MAX_PATCH_REV), 0);
  EXPECT_EQ(Get(AVOID_CPT_CONCENTRATED), 0);
  Set(CONVERT_INTO_PROE_WITH_SIMP_OFF, 1);
  ax_ApplyProeSimplificationOffPreset();
  EXPECT_EQ(Get(MAX_PATCH_REV), 16);
  EXPECT_EQ(Get(UV_WRITE_SWITCH), 2);
  Set(CONVERT_INTO_ZOVEDEZURU_AS_NURBS, 1);
  Set(APX_LMT_CRV_ORD, 4);
  ax_ApplyZovedezuruNurbsPreset(121, 166);
  EXPECT_EQ(Get(APX_LMT_CRV_ORD), 0);
  EXPECT_EQ(Get(AVOID_CPT_CONCENTRATED), 3);
  EXPECT_EQ(Get(DIVIDE_CREASE_CRV), 0) << "a source of the family keeps its curves";
  ax_ApplyZovedezuruNurbsPreset(104, 166);
  EXPECT_EQ(Get(DIVIDE_CREASE_CRV), 1);
}

}  // namespace ax_SetSwitchByConfigFile_test
