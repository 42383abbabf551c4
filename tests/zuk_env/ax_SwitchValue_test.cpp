#include "zuk_env/ax_SwitchValue.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace ax_SwitchValue_test {

// The switches are process-wide: each test starts from all 0 and leaves both
// tables as it found them.
struct SwitchFixture : ::testing::Test {
  void SetUp() override {
    for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i) {
      ax_GetSwitchValue(i, &saved[static_cast<size_t>(i)]);
      ax_GetOrgSwitchValue(i, &savedOrg[static_cast<size_t>(i)]);
    }
    st_ResetSwitchTables();
  }
  void TearDown() override {
    for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i) {
      ax_SetSwitchValue(i, static_cast<uint8_t>(saved[static_cast<size_t>(i)]));
      ax_SetOrgSwitchValue(i, static_cast<uint8_t>(savedOrg[static_cast<size_t>(i)]));
    }
  }
  static int Get(int32_t iNumber) { return ax_GetSwitchValue(iNumber, nullptr); }

  std::array<int, zuk::kAxSwitchCount> saved{};
  std::array<int, zuk::kAxSwitchCount> savedOrg{};
};

TEST(ax_SwitchValue, NameTableHasTenUnnamedNumbersAndUniqueNames) {
  EXPECT_EQ(ax_GetSwitchCount(), 326);
  const std::set<int32_t> unnamed = {9, 14, 18, 69, 87, 91, 97, 129, 174, 229};
  std::set<std::string> names;
  for (int32_t i = 0; i < ax_GetSwitchCount(); ++i) {
    SCOPED_TRACE(i);
    const char* const acName = ax_GetSwitchName(i);
    ASSERT_NE(acName, nullptr);
    EXPECT_EQ(acName[0] == '\0', unnamed.count(i) == 1);
    if (acName[0] != '\0') {
      EXPECT_TRUE(names.insert(acName).second) << acName << " twice";
    }
  }
  EXPECT_EQ(names.size(), 316u);
  EXPECT_EQ(ax_GetSwitchName(-1), nullptr);
  EXPECT_EQ(ax_GetSwitchName(326), nullptr);
}

TEST(ax_SwitchValue, NamesMatchTheirNumbers) {
  struct Case {
    int32_t number;
    const char* name;
  };
  // The ends, every tenth row's boundaries and the names that are spelled oddly.
  const Case cases[] = {
      {zuk::MERGE_SHORT_CURVE, "MERGE_SHORT_CURVE"},
      {8, "APPROXIMATE_SRF"},
      {zuk::DIVIDE_CLOSE_PRIMIVIVE, "DIVIDE_CLOSE_PRIMIVIVE"},
      {111, "DIVIDE_CLOSE_PRIMIVIVE"},
      {141, "ROTATE_UV_TURN_DIR"},
      {178, "REFPNT_INFO_ON_FACE"},
      {zuk::HEAL_CASUAL, "HEAL_CASUAL"},
      {205, "HEAL_CASUAL"},
      {216, "FORCE_DEFAULT_COLOR_TO_ALL"},
      {230, "CHECK_OVERLAP_AT_CONNECTION_IN_LOOP"},
      {236, "RECALC_ANALYTIC_SRF"},
      {296, "PARASOLID_CONVERSION_TYPE"},
      {318, "CONVERT_INTO_ZOVEDEZURU_AS_NURBS"},
      {zuk::AVOID_TORUS_POLE, "AVOID_TORUS_POLE"},
      {325, "AVOID_TORUS_POLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(ax_GetSwitchName(c.number), c.name);
  }
}

TEST_F(SwitchFixture, ValuesAreBytesAndOutOfRangeNumbersTouchNothing) {
  ax_SetSwitchValue(zuk::FIT_VERTEX, 3);
  ax_SetSwitchValue(325, 255);
  int iValue = -7;
  EXPECT_EQ(ax_GetSwitchValue(zuk::FIT_VERTEX, &iValue), 3);
  EXPECT_EQ(iValue, 3);
  EXPECT_EQ(Get(325), 255);

  for (const int32_t iBad : {-1, 326, 100000}) {
    SCOPED_TRACE(iBad);
    ax_SetSwitchValue(iBad, 9);
    ax_SetOrgSwitchValue(iBad, 9);
    iValue = -7;
    EXPECT_EQ(ax_GetSwitchValue(iBad, &iValue), -1);
    EXPECT_EQ(iValue, 0) << "a refused read leaves the output off";
    EXPECT_EQ(ax_GetOrgSwitchValue(iBad, nullptr), -1);
  }
  EXPECT_EQ(Get(0), 0);
  EXPECT_EQ(Get(325), 255);
}

TEST_F(SwitchFixture, ResetClearsValuesAndOriginalSettings) {
  ax_SetHealCasual(4);
  ax_SetSwitchValue(0, 1);
  ax_SetOrgSwitchValue(0, 2);
  ax_SetOrgSwitchValue(325, 35);
  st_ResetSwitchTables();
  for (int32_t i = 0; i < zuk::kAxSwitchCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Get(i), 0);
    EXPECT_EQ(ax_GetOrgSwitchValue(i, nullptr), 0);
  }
}

TEST_F(SwitchFixture, TypedSettersStoreFlagsOrLowBytes) {
  ax_SetWriteAttribute(5);
  EXPECT_EQ(Get(zuk::WRITE_ATTRIBUTE), 1);
  ax_SetCheckAllIndex(-3);
  EXPECT_EQ(Get(zuk::CHECK_ALL_INDEX), 1);
  ax_SetWriteCheckResult(0);
  EXPECT_EQ(Get(zuk::WRITE_CHECK_RESULT), 0);
  ax_SetWriteMultiFile(256);
  EXPECT_EQ(Get(zuk::WRITE_MULTI_FILE), 1) << "a flag, not a low byte";
  EXPECT_EQ(ax_SetHealCasual(260), 0);
  EXPECT_EQ(Get(zuk::HEAL_CASUAL), 4);
  EXPECT_EQ(ax_SetHealExtended(0x1FF), 0);
  EXPECT_EQ(Get(zuk::HEAL_EXTENDED), 255);
  ax_SetLessMemoryMode(2);
  EXPECT_EQ(Get(zuk::LESS_MEMORY_MODE), 2);
  ax_SetApproximateCrvLimit(0x103);
  ax_SetApproximateSrfLimit(7);
  EXPECT_EQ(ax_GetApproximateCrvLimit(), 3);
  EXPECT_EQ(ax_GetApproximateSrfLimit(), 7);
}

TEST_F(SwitchFixture, OldFileVersionIsClampedPerMode) {
  struct Case {
    int mode, revision;
    int storedMode, storedRevision;
  };
  const Case cases[] = {
      {2, 7, 2, 7}, {2, 8, 2, 6}, {2, 255, 2, 6}, {1, 0, 1, 0},   {1, 2, 1, 1},
      {3, 9, 3, 4}, {0, 5, 0, 0}, {4, 1, 0, 0},   {258, 7, 2, 7}, {2, 0x107, 2, 7},
      {3, -1, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ", " + std::to_string(c.revision));
    ax_SetSwitchValue(zuk::WRITE_OLD_FILE, 9);
    ax_SetSwitchValue(zuk::WRITE_OLD_FILE_REV, 9);
    ax_SetWriteOldFileVersion(c.mode, c.revision);
    EXPECT_EQ(Get(zuk::WRITE_OLD_FILE), c.storedMode);
    EXPECT_EQ(Get(zuk::WRITE_OLD_FILE_REV), c.storedRevision);
  }
}

}  // namespace ax_SwitchValue_test
