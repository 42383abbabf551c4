#include "zuk_env/ax_SetSwitchByEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ErTestSupport.h"
#include "support/ModelRecordFixture.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetSwitchByEnvironment_test {

using Vars = std::vector<std::pair<const char*, const char*>>;

// Environment variables set for the rest of one test.
struct EnvVarList {
  void Set(const Vars& vars) {
    for (const auto& [name, value] : vars)
      env.push_back(std::make_unique<test::ScopedEnvVar>(name, std::string(value)));
  }
  std::vector<std::unique_ptr<test::ScopedEnvVar>> env;
};

// Each test starts with all switches 0 and puts the process-wide tables back.
struct EnvSwitchFixture : ::testing::Test, EnvVarList {
  static int Get(int32_t number) { return ax_GetSwitchValue(number, nullptr); }
  test::SwitchTableGuard switches;
};

TEST(st_GetEnvInteger, UnsetGivesOneAndZeroTextGivesItsLeadingNumber) {
  test::ScopedEnvVar unset("HOX_TEST_ENV_INTEGER", std::nullopt);
  int value = 9;
  EXPECT_EQ(st_GetEnvInteger("HOX_TEST_ENV_INTEGER", &value), 1);
  EXPECT_EQ(value, 0);
  for (const auto& [text, expected] : {std::pair{"12", 12}, {"abc", 0}, {"", 0}, {"-3x", -3}}) {
    SCOPED_TRACE(text);
    test::ScopedEnvVar set("HOX_TEST_ENV_INTEGER", std::string(text));
    EXPECT_EQ(st_GetEnvInteger("HOX_TEST_ENV_INTEGER", &value), 0);
    EXPECT_EQ(value, expected);
  }
}

TEST_F(EnvSwitchFixture, UnlockedNamesSetLowBytes) {
  ax_SetSwitchValue(zuk::MERGE_SHORT_CURVE, 1);
  Set({{"FIT_VERTEX", "3"}, {"AVOID_TORUS_POLE", "258"}, {"FORCE_DEFAULT_COLOR_TO_ALL", "1"},
       {"ROTATE_UV_TURN_DIR", "1"}, {"REFPNT_INFO_ON_FACE", "1"}, {"HEAL_CASUAL", "4"},
       {"ALLOW_MERGE_SHORT_CURVE", "0"}});
  EXPECT_EQ(ax_SetSwitchByEnvironment(), 0);
  EXPECT_EQ(Get(zuk::FIT_VERTEX), 3);
  EXPECT_EQ(Get(zuk::AVOID_TORUS_POLE), 2);
  EXPECT_EQ(Get(zuk::FORCE_DEFAULT_COLOR_TO_ALL), 1);
  EXPECT_EQ(Get(zuk::ROTATE_UV_TURN_DIR), 0) << "never read from the environment";
  EXPECT_EQ(Get(zuk::REFPNT_INFO_ON_FACE), 0);
  EXPECT_EQ(Get(zuk::HEAL_CASUAL), 0) << "no variable can lock the overrides";
  EXPECT_EQ(Get(zuk::MERGE_SHORT_CURVE), 1) << "ALLOW_ matters only when locked";
}

TEST_F(EnvSwitchFixture, LockedSwitchesNeedAllowAndTakeOnlyForce) {
  struct Case {
    const char* what;
    Vars vars;
    int expected;
  };
  const Case cases[] = {
      {"own name ignored, not allowed", {{"FIT_VERTEX", "3"}}, 0},
      {"allowed keeps the default", {{"FIT_VERTEX", "3"}, {"ALLOW_FIT_VERTEX", "1"}}, 5},
      {"allowed by low byte", {{"ALLOW_FIT_VERTEX", "257"}}, 5},
      {"allowed and forced", {{"ALLOW_FIT_VERTEX", "1"}, {"FORCE_FIT_VERTEX", "2"}}, 2},
      {"forced without allowing", {{"FORCE_FIT_VERTEX", "2"}}, 2},
      {"allow other than 1", {{"ALLOW_FIT_VERTEX", "2"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.clear();
    st_ResetSwitchTables();
    ax_SetHealCasual(4);
    ax_SetSwitchValue(zuk::FIT_VERTEX, 5);
    Set(c.vars);
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Get(zuk::FIT_VERTEX), c.expected);
    EXPECT_EQ(Get(zuk::HEAL_CASUAL), 4);
  }
}

TEST_F(EnvSwitchFixture, OlderNamesComeFirst) {
  Set({{"DEVIDE_CLOSED_FACE", "1"}, {"DIVIDE_CLOSED_FACE", "0"}, {"REMOVE_VOL_1FACE", "1"}});
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::DIVIDE_CLOSED_FACE), 0) << "the switch's own name wins";
  EXPECT_EQ(Get(zuk::REMOVE_VOL), 1);

  st_ResetSwitchTables();
  ax_SetHealCasual(4);
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::DIVIDE_CLOSED_FACE), 0) << "locked: set by the older name, then cleared";

  Set({{"ALLOW_DIVIDE_CLOSED_FACE", "1"}});
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::DIVIDE_CLOSED_FACE), 1);
}

TEST_F(EnvSwitchFixture, FileVersionSwitches) {
  struct Case {
    const char* what;
    bool locked;
    Vars vars;
    int mode, revision;
  };
  const Case cases[] = {
      {"mode alone takes its default revision", false, {{"WRITE_OLD_FILE", "2"}}, 2, 6},
      {"revision clamped", false, {{"WRITE_OLD_FILE", "2"}, {"WRITE_OLD_FILE_REV", "9"}}, 2, 6},
      {"revision alone ignored", false, {{"WRITE_OLD_FILE_REV", "3"}}, 1, 1},
      {"other mode clears both", false, {{"WRITE_OLD_FILE", "7"}}, 0, 0},
      {"locked, not allowed", true, {{"WRITE_OLD_FILE", "3"}}, 0, 0},
      {"locked, forced and clamped",
       true,
       {{"FORCE_WRITE_OLD_FILE", "3"}, {"FORCE_WRITE_OLD_FILE_REV", "9"}},
       3,
       4},
      {"locked, allowed", true, {{"ALLOW_WRITE_OLD_FILE", "1"}, {"ALLOW_WRITE_OLD_FILE_REV", "1"}},
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.clear();
    st_ResetSwitchTables();
    if (c.locked) ax_SetHealCasual(4);
    ax_SetWriteOldFileVersion(1, 1);
    Set(c.vars);
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Get(zuk::WRITE_OLD_FILE), c.mode);
    EXPECT_EQ(Get(zuk::WRITE_OLD_FILE_REV), c.revision);
  }
}

// The conversion-mode switches read the systems of the current model.
struct ConversionSwitchTest : test::ModelRecordFixture, EnvVarList {
  void Pair(int32_t source, int32_t target) {
    ASSERT_EQ(ax_SetModelOrgCadId(model, source), 0);
    ASSERT_EQ(ax_SetModelDstCadId(model, target), 0);
  }
  static int Get(int32_t number) { return ax_GetSwitchValue(number, nullptr); }
  test::SwitchTableGuard switches;
};

TEST_F(ConversionSwitchTest, ConversionModesAreKeptOnlyForThePairsTheySuit) {
  struct Case {
    const char* what;
    int32_t source, target;
    Vars vars;
    int32_t sw;
    int value;
    int32_t presetSwitch;  // a switch the mode's preset sets, or -1
    int presetValue;
  };
  const Case cases[] = {
      {"casual 2 for 104 to 117", 104, 117, {{"HEAL_CASUAL", "2"}}, zuk::HEAL_CASUAL, 2, zuk::SKIP_EXTEND_SURF, 3},
      {"casual 2 for another target", 104, 114, {{"HEAL_CASUAL", "2"}}, zuk::HEAL_CASUAL, 0, zuk::SKIP_EXTEND_SURF, 0},
      {"casual 3 for 179 to 104", 179, 104, {{"HEAL_CASUAL", "3"}}, zuk::HEAL_CASUAL, 3, zuk::ASSIGN_COLOR_TO_FACE, 17},
      {"casual 4 never", 104, 117, {{"HEAL_CASUAL", "4"}}, zuk::HEAL_CASUAL, 0, -1, 0},
      {"parasolid 3 refused", 104, 114, {{"PARASOLID_CONVERSION_TYPE", "3"}}, zuk::PARASOLID_CONVERSION_TYPE, 0, -1, 0},
      {"parasolid 2 for 114", 104, 114, {{"PARASOLID_CONVERSION_TYPE", "2"}}, zuk::PARASOLID_CONVERSION_TYPE, 2,
       zuk::REMOVE_SMALL_FACE, 19},
      {"parasolid 2 for 117", 104, 117, {{"PARASOLID_CONVERSION_TYPE", "2"}}, zuk::PARASOLID_CONVERSION_TYPE, 0,
       zuk::REMOVE_SMALL_FACE, 0},
      {"simplification off for 104", 117, 104, {{"CONVERT_INTO_PROE_WITH_SIMP_OFF", "1"}},
       zuk::CONVERT_INTO_PROE_WITH_SIMP_OFF, 1, zuk::LMT_UVC_ORD, 4},
      {"simplification off elsewhere", 117, 114, {{"CONVERT_INTO_PROE_WITH_SIMP_OFF", "1"}},
       zuk::CONVERT_INTO_PROE_WITH_SIMP_OFF, 0, zuk::LMT_UVC_ORD, 0},
      {"nurbs for 166 from 104", 104, 166, {{"CONVERT_INTO_ZOVEDEZURU_AS_NURBS", "1"}},
       zuk::CONVERT_INTO_ZOVEDEZURU_AS_NURBS, 1, zuk::REMOVE_CRV_KNOT, 1},
      {"nurbs for 166 from 167", 167, 166, {{"CONVERT_INTO_ZOVEDEZURU_AS_NURBS", "1"}},
       zuk::CONVERT_INTO_ZOVEDEZURU_AS_NURBS, 1, zuk::REMOVE_CRV_KNOT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.clear();
    st_ResetSwitchTables();
    Pair(c.source, c.target);
    Set(c.vars);
    ax_SetSwitchByEnvironment();
    EXPECT_EQ(Get(c.sw), c.value);
    if (c.presetSwitch >= 0) {
      EXPECT_EQ(Get(c.presetSwitch), c.presetValue);
    }
  }
}

TEST_F(ConversionSwitchTest, LockedModeChangesOnlyThroughForceAndPutsRefusedValuesBack) {
  Pair(104, 117);
  ax_SetHealCasual(4);
  Set({{"ALLOW_PARASOLID_CONVERSION_TYPE", "1"}, {"FORCE_PARASOLID_CONVERSION_TYPE", "2"}});
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::PARASOLID_CONVERSION_TYPE), 0) << "117 is no target of the family";
  Pair(104, 114);
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::PARASOLID_CONVERSION_TYPE), 2);
}

TEST_F(ConversionSwitchTest, DependentSwitchesFollowTheOverrides) {
  Pair(104, 104);
  Set({{"HEAL_EXTENDED", "1"}});
  ax_SetSwitchByEnvironment();
  EXPECT_EQ(Get(zuk::INSERT_CV_BAD_LOOP), 1);
  EXPECT_EQ(Get(zuk::DIVIDE_SELFINT_INNER_LOOP), 1);
}

}  // namespace ax_SetSwitchByEnvironment_test
