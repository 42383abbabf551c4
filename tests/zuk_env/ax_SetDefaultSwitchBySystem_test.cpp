#include "zuk_env/ax_SetDefaultSwitchBySystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "geometry_core/uv_CurveSettings.h"
#include "support/ErTestSupport.h"
#include "support/ModelRecordFixture.h"
#include "support/ScratchDir.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SwitchSettingText.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_support/ax_ConfigFileText.h"

namespace ax_SetDefaultSwitchBySystem_test {

using namespace zuk;

// A model of a chosen pair, every switch 0, no variable or configuration file
// that the defaults read; all of it put back afterwards.
struct SystemPairTest : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    ax_InitializeSpecialToleranceAndFlag(model);
    ax_SetConfigFile(nullptr);
  }
  void TearDown() override {
    uvSetTryOtherMethod(0);
    uvSetUvOnPlaneFirst(0);
    ax_SetConfigFile(nullptr);
    test::ModelRecordFixture::TearDown();
  }
  int Run(int32_t iSource, int32_t iTarget, int iOption = -1) {
    EXPECT_EQ(ax_SetModelOrgCadId(model, iSource), 0);
    EXPECT_EQ(ax_SetModelDstCadId(model, iTarget), 0);
    return ax_SetDefaultSwitch(&iOption);
  }
  static int Get(int32_t iSwitch) { return ax_GetSwitchValue(iSwitch, nullptr); }
  static void Set(int32_t iSwitch, int iValue) { ax_SetSwitchValue(iSwitch, static_cast<uint8_t>(iValue)); }

  test::SwitchTableGuard switches;
  test::ScopedEnvVar healCasual{"HEAL_CASUAL", std::nullopt};
  test::ScopedEnvVar nurbs{"CONVERT_INTO_ZOVEDEZURU_AS_NURBS", std::nullopt};
  test::ScratchDir dir;
};

// Pairs from every system group, each with a switch in which it differs from
// its neighbours: the common settings, the source row, the target row with its
// notes and source groups, the rows derived from a family, the particular
// sources and the closing rule for P targets.
TEST_F(SystemPairTest, SwitchesThatTellThePairsApart) {
  struct Case {
    const char* what;
    int32_t iSource, iTarget;
    int32_t iSwitch;
    int iValue;
  };
  const Case cases[] = {
      {"common and target bits or'ed together", 104, 104, MERGE_SHORT_CURVE, 15},
      {"V5 target bits", 117, 117, MERGE_SHORT_CURVE, 15},
      {"V5 source row", 117, 104, CLEAN_REVSRF, 9},
      {"V5X source of target 104", 117, 104, CHECK_CRV_TYPE, 1},
      {"other source of target 104", 100, 104, CHECK_CRV_TYPE, 0},
      {"189 is 104 with the curve-type check for all", 100, 189, CHECK_CRV_TYPE, 1},
      {"AC source keeps its surface-type value", 141, 102, CHECK_SRF_TYPE, 2},
      {"other source takes the target's", 100, 102, CHECK_SRF_TYPE, 1},
      {"119 closes shells unlike its family", 100, 119, CHECK_SHELL_CLOSE, 1},
      {"102 keeps the common shell check", 100, 102, CHECK_SHELL_CLOSE, 5},
      {"V4 source: Bezier knots reset", 101, 106, RESET_BEZIER_KNOT, 1},
      {"V4 source, CM target: not", 101, 121, RESET_BEZIER_KNOT, 0},
      {"CM source is left unapproximated by 106", 121, 106, APPROXIMATE_CRV, 0},
      {"106 approximates others", 100, 106, APPROXIMATE_CRV, 1},
      {"CM source of 106 gets lowest assemblies", 123, 106, CREATE_LOWEST_ASM, 1},
      {"101 is 106 without the face direction", 100, 101, CHANGE_FACE_DIR, 0},
      {"106 changes the face direction", 100, 106, CHANGE_FACE_DIR, 1},
      {"101 writes an older file", 100, 101, WRITE_OLD_FILE_REV, 4},
      {"P source of a P target", 113, 108, APPROXIMATE_CRV, 1},
      {"147 into a P target stays unapproximated", 147, 105, APPROXIMATE_CRV, 0},
      {"184 keeps its 113 settings in place of the family's", 113, 184, AVOID_SURF_INTERNAL_DEGEN, 3},
      {"184 puts all under the top assembly", 100, 184, PUT_ALL_UNDER_TOP_ASSM, 1},
      {"105 does not", 100, 105, PUT_ALL_UNDER_TOP_ASSM, 0},
      {"184 copies no mirror instance", 100, 184, COPY_MIRROR_INSTANCE, 0},
      {"112 is 110 with a bad-UV bit for 163", 163, 112, RESET_BAD_UVC, 2},
      {"123 writes attributes of 104", 104, 123, WRITE_ATTRIBUTE, 1},
      {"121 leaves the attributes of 133", 133, 121, WRITE_ATTRIBUTE, 1},
      {"123 writes none for 133", 133, 123, WRITE_ATTRIBUTE, 0},
      {"185 removes knots", 100, 185, REMOVE_CRV_KNOT, 1},
      {"137 has no closed-surface division", 100, 137, DIVIDE_CLOSED_SURFACE, 0},
      {"121 divides closed surfaces", 100, 121, DIVIDE_CLOSED_SURFACE, 3},
      {"an open row sets nothing of its own", 100, 141, TRIM_SURFACE, 0},
      {"a full row sets its own", 100, 102, TRIM_SURFACE, 1},
      {"source 187 after the target", 187, 104, DIVIDE_SELFINT_FACE, 3},
      {"source 125 into 106: skin group", 125, 106, CREATE_SKIN_GROUP, 3},
      {"source 125 into 106 keeps the trim", 125, 106, TRIM_SURFACE, 1},
      {"source 125 elsewhere loses it", 125, 105, TRIM_SURFACE, 0},
      {"a source from 101 into 103 colours faces", 101, 103, ASSIGN_COLOR_TO_FACE, 1},
      {"viewer target keeps almost nothing", 117, 176, APX_LMT_CRV_ORD, 29},
      {"viewer target with attributes", 117, 154, WRITE_ATTRIBUTE, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Run(k.iSource, k.iTarget), 0);
    EXPECT_EQ(Get(k.iSwitch), k.iValue) << ax_GetSwitchName(k.iSwitch);
  }
}

TEST_F(SystemPairTest, SystemsWithoutSettingsStopEarly) {
  EXPECT_EQ(Run(118, 105), 5) << "a source without a row";
  EXPECT_EQ(Get(NORMALIZE_SRF), 1);
  EXPECT_EQ(Get(HEAL_EDGE_ON_FACE), 2);
  EXPECT_EQ(Get(TRIM_SURFACE), 0) << "no target settings";
  EXPECT_TRUE(HasEntry(PopAll(), "Illegal system ID"));

  EXPECT_EQ(Run(101, 107), 5) << "a target without a row";
  EXPECT_EQ(Get(CHECK_SPIRAL), 1) << "the source settings are made";
  EXPECT_EQ(Get(RESET_BEZIER_KNOT), 0) << "nothing after the target step";
  EXPECT_FALSE(HasEntry(PopAll(), "Illegal system ID"));

  for (const int32_t iTarget : {111, 118, 150, 163, 171, 187, 193, 200, 499}) {
    SCOPED_TRACE(iTarget);
    EXPECT_EQ(Run(100, iTarget), 5);
  }
}

TEST_F(SystemPairTest, EveryRowOfEveryTargetAppliesForEverySourceGroup) {
  // A row that could not be read would throw here; sources from each group.
  for (int32_t iTarget = 100; iTarget <= 199; ++iTarget)
    for (const int32_t iSource : {100, 101, 102, 104, 105, 113, 117, 121, 129, 147, 156, 163, 198}) {
      SCOPED_TRACE(testing::Message() << iSource << " -> " << iTarget);
      const int iStatus = Run(iSource, iTarget);
      EXPECT_TRUE(iStatus == 0 || iStatus == 5) << iStatus;
    }
}

TEST_F(SystemPairTest, RunChoicesSurviveTheResetAndTheFileVersionIsClamped) {
  Set(HEAL_CASUAL, 3);
  Set(LESS_MEMORY_MODE, 1);
  Set(WRITE_OLD_FILE, 2);
  Set(WRITE_OLD_FILE_REV, 9);
  EXPECT_EQ(Run(100, 148), 0);
  EXPECT_EQ(Get(HEAL_CASUAL), 3);
  EXPECT_EQ(Get(LESS_MEMORY_MODE), 1);
  EXPECT_EQ(Get(WRITE_OLD_FILE), 2);
  EXPECT_EQ(Get(WRITE_OLD_FILE_REV), 6);

  // A viewer target clears even these.
  EXPECT_EQ(Run(117, 176), 0);
  EXPECT_EQ(Get(HEAL_CASUAL), 0);
  EXPECT_EQ(Get(WRITE_OLD_FILE), 0);
}

TEST_F(SystemPairTest, ParasolidTypeFollowsTheSourceOfTarget114) {
  EXPECT_EQ(Run(114, 114), 0);
  EXPECT_EQ(Get(PARASOLID_CONVERSION_TYPE), 2);
  EXPECT_EQ(Get(EXTEND_SURF_POLE_CUTOFF), 1);
  EXPECT_EQ(ax_GetFlagToConvertToNX(model), 1);
  EXPECT_EQ(Run(117, 114), 0);
  EXPECT_EQ(Get(PARASOLID_CONVERSION_TYPE), 1);
}

TEST_F(SystemPairTest, ZovedezuruNurbsBlockByOptionEnvironmentAndConfiguration) {
  const std::string config = dir / "zuk.ini";
  struct Case {
    const char* what;
    int iOption;
    std::optional<std::string> env;
    const char* configLine;  // null: no configuration file
    int iExpected;
  };
  const Case cases[] = {
      {"option 0 never", 0, "1", nullptr, 0},
      {"option 1 always", 1, "0", "ConvertIntoZOVedezuruAsNURBS=0", 1},
      {"another option never", 2, "1", nullptr, 0},
      {"environment 1", -1, "1", "ConvertIntoZOVedezuruAsNURBS=0", 1},
      {"environment 0", -1, "0", nullptr, 0},
      {"environment other: configuration 0", -1, "7", "ConvertIntoZOVedezuruAsNURBS=0", 0},
      {"no environment: configuration 0", -1, std::nullopt, "ConvertIntoZOVedezuruAsNURBS=0", 0},
      {"no environment: configuration other", -1, std::nullopt, "ConvertIntoZOVedezuruAsNURBS=5", 1},
      {"no environment: empty value", -1, std::nullopt, "ConvertIntoZOVedezuruAsNURBS=", 1},
      {"no environment, no configuration", -1, std::nullopt, nullptr, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedEnvVar env("CONVERT_INTO_ZOVEDEZURU_AS_NURBS", k.env);
    ax_SetConfigFile(nullptr);
    if (k.configLine != nullptr) {
      std::ofstream(config) << "[ZUK]\n" << k.configLine << "\n";
      ASSERT_EQ(ax_SetConfigFile(config.c_str()), 0);
    }
    EXPECT_EQ(Run(100, 121, k.iOption), 0);
    EXPECT_EQ(Get(CONVERT_INTO_ZOVEDEZURU_AS_NURBS), k.iExpected);
    EXPECT_EQ(Get(NURBS_CV_BEZIER), k.iExpected == 1 ? 0 : 1);
  }
}

TEST_F(SystemPairTest, ProductStructureTargetsHealAsAnotherTargetAndGetTheirOwnBack) {
  EXPECT_EQ(Run(104, 169), 0);
  int32_t iTarget = 0;
  EXPECT_EQ(ax_GetModelDstCadId(model, &iTarget), 0);
  EXPECT_EQ(iTarget, 169);
  EXPECT_EQ(ax_GetModelTargetCadIdForHealingSetting(model), 100);
  EXPECT_EQ(Get(KEEP_ORG_SHL_OPCL), 2) << "the settings of target 100";
  EXPECT_EQ(Get(PUT_ALL_UNDER_TOP_ASSM), 1);
  EXPECT_EQ(Get(AVOID_SAME_NAME), 0);
  EXPECT_EQ(Get(WRITE_SEAM_CURVE), 0);

  EXPECT_EQ(Run(100, 194), 0);
  EXPECT_EQ(ax_GetModelDstCadId(model, &iTarget), 0);
  EXPECT_EQ(iTarget, 194);
  EXPECT_EQ(ax_GetModelTargetCadIdForHealingSetting(model), 184);

  // Not the model's target, or a healing target out of range: nothing.
  ax_SetModelTargetCadIdForHealingSetting(model, 0);
  ax_SetDefaultSwitchForTarget(169, 100);
  ax_SetDefaultSwitchForTarget(194, 200);
  EXPECT_EQ(ax_GetModelTargetCadIdForHealingSetting(model), 0);
}

TEST_F(SystemPairTest, HealCasualOfProductStructureTargetsFromEnvironmentThenConfiguration) {
  const std::string config = dir / "zuk.ini";
  std::ofstream(config) << "[ZUK]\nMinimalHealing=1\n";
  ASSERT_EQ(ax_SetConfigFile(config.c_str()), 0);
  EXPECT_EQ(Run(100, 175), 0);
  EXPECT_EQ(Get(HEAL_CASUAL), 1) << "from the configuration";
  {
    test::ScopedEnvVar env("HEAL_CASUAL", "0");
    EXPECT_EQ(Run(100, 175), 0);
    EXPECT_EQ(Get(HEAL_CASUAL), 0) << "the environment wins";
  }
  {
    test::ScopedEnvVar env("HEAL_CASUAL", "3");
    Set(HEAL_CASUAL, 2);
    EXPECT_EQ(Run(100, 175), 0);
    EXPECT_EQ(Get(HEAL_CASUAL), 1) << "a value the environment may not give falls to the configuration";
  }
}

TEST_F(SystemPairTest, SmallEntryPoints) {
  int iOption = 0;
  EXPECT_EQ(ax_InitDefaultSwitchOption(&iOption), 0);
  EXPECT_EQ(iOption, -1);
  EXPECT_EQ(ax_InitDefaultSwitchOption(nullptr), 1);

  EXPECT_EQ(ax_SetModelOrgCadId(model, 104), 0);
  EXPECT_EQ(ax_SetModelDstCadId(model, 104), 0);
  EXPECT_EQ(ax_SetDefaultSwitchForManualHealing(), 0);
  EXPECT_EQ(Get(KEEP_G1_CONTINUITY), 0);
  EXPECT_EQ(uvGetParamMethod(), 1) << "SET_UV_PARAMETERIZATION_METHOD of the pair";
  uvSetParamMethod(0);

  EXPECT_EQ(ax_SetModelDstCadId(model, 107), 0);
  EXPECT_EQ(ax_SetDefaultSwitchForManualHealing(), 11);
  EXPECT_EQ(ax_IsTargetCatiaV5(), 0);
  EXPECT_EQ(ax_SetModelDstCadId(model, 179), 0);
  EXPECT_EQ(ax_IsTargetCatiaV5(), 1);
}

TEST(ax_SwitchSettingText, RowsThatCannotBeReadAreRefused) {
  for (const char* acText : {"NO_SUCH_SWITCH 1", "TRIM_SURFACE", "TRIM_SURFACE xor 1", "TRIM_SURFACE 256",
                             "TRIM_SURFACE 1 (unchanged for Q)", "ax_SetTol4ApxTinyEdge or 1"}) {
    SCOPED_TRACE(acText);
    EXPECT_ANY_THROW(ax_ParseSwitchSettings(acText));
  }
  AxSwitchRow zRow = ax_ParseSwitchRow("TRIM_SURFACE 1", "105: CHECK_SRF_TYPE 2");
  EXPECT_ANY_THROW(zRow.Without("106"));
  EXPECT_ANY_THROW(zRow.NotSet("CHECK_SRF_TYPE"));
  EXPECT_ANY_THROW(zRow.Instead("CHECK_SRF_TYPE 1"));
}

}  // namespace ax_SetDefaultSwitchBySystem_test
