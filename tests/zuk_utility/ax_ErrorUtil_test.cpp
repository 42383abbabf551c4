#include "zuk_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace ax_ErrorUtil_test {

constexpr const char* kPath = "src/zuk_check/ck_Shell";

// Starts each test with reports off, an empty error record capturing its dump
// lines, and no dump variables; restores the switch afterwards.
struct ReportFixture : ::testing::Test {
  void SetUp() override { erSetOutputCallBack(&lines, test::CaptureLine); }
  void TearDown() override { ax_ErrorUtil_h::bErLogOn.store(savedLogOn); }
  void LogOn(int on) { ax_ErrorUtil_h::bErLogOn.store(on); }

  test::ScopedEnvVar outFile{"ER_OUTFILE", std::nullopt};
  test::ScopedErrorRecord record;
  const int savedLogOn = ax_ErrorUtil_h::bErLogOn.exchange(0);
  std::vector<std::string> lines;
};

TEST_F(ReportFixture, NothingIsRecordedWhileLoggingIsOff) {
  erLog("f", 1, "m", kPath, 10);
  ax_ReportError("f", 1, "m", kPath, 10);
  ax_ReportErrorNoSrc("f", 1, "m");
  EXPECT_EQ(record.Get().nNumEntry, 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ReportFixture, CalleeReportWhileOffStillClearsTheStack) {
  erPush("nwTrmNbs", 3, "from the core");
  EXPECT_EQ(ax_ReportCalleeError("ax_CopyCurvePiece", 3, "nwTrmNbs", kPath, 10), 0);
  EXPECT_EQ(record.Get().nNumEntry, 0);
  EXPECT_TRUE(lines.empty()) << "nothing printed while off";
}

TEST_F(ReportFixture, ReportCarriesPathAndLine) {
  LogOn(1);
  ax_ReportError("ax_CopyCurvePiece", 1, "NULL pointer", kPath, 120);
  ASSERT_EQ(record.Get().nNumEntry, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szFuncName, "ax_CopyCurvePiece");
  EXPECT_EQ(record.Get().azEntry[0].iCode, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szComment, "NULL pointer,[src/zuk_check/ck_Shell],[120]");
  EXPECT_TRUE(lines.empty()) << "a plain report prints nothing";
}

TEST_F(ReportFixture, CalleeReportPushesPrintsAndEmpties) {
  LogOn(1);
  EXPECT_EQ(ax_ReportCalleeError("ax_CopyCurvePiece", 3, "nwTrmNbs", kPath, 10), 0);
  EXPECT_EQ(record.Get().nNumEntry, 0);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "erPrint : ");
  EXPECT_EQ(lines[3],
            " 0th       3  ax_CopyCurvePiece                   nwTrmNbs,[src/zuk_check/ck_Shell],[10]");
}

TEST_F(ReportFixture, LongMessageLosesTheSourcePosition) {
  LogOn(1);
  const std::string message(290, 'm');
  ax_ReportError("f", 2, message.c_str(), kPath, 10);
  ASSERT_EQ(record.Get().nNumEntry, 1);
  const std::string comment = record.Get().azEntry[0].szComment;
  EXPECT_EQ(comment.size(), 299u);
  EXPECT_EQ(comment, (message + ",[" + kPath).substr(0, 299));
}

TEST_F(ReportFixture, NoSrcFormsCarryTheirOwnPosition) {
  LogOn(1);
  ax_ReportErrorNoSrc("f", 1, "m");
  ASSERT_EQ(record.Get().nNumEntry, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szComment, "m,[src/zuk_utility/ax_ErrorUtil],[46]");
  ax_ReportCalleeErrorNoSrc("g", 2, "callee");
  EXPECT_EQ(record.Get().nNumEntry, 0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[4].find("callee,[src/zuk_utility/ax_ErrorUtil],[54]"), std::string::npos)
      << lines[4];
}

TEST_F(ReportFixture, NullTextsDoNotCrash) {
  LogOn(1);
  erLog(nullptr, 1, nullptr, nullptr, -5);
  ASSERT_EQ(record.Get().nNumEntry, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szComment, ",[],[-5]");
}

TEST_F(ReportFixture, LogModeSetsSwitchAndDumpPath) {
  struct Case {
    int on;
    int expectedSwitch;
    const char* expectedPath;
  };
  const Case cases[] = {{1, 1, "./erutil.stat"}, {0, 0, ""}, {0x100, 0x100, ""}};
  char path[kErStatFileSize];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    erSetStatFile("old.stat");
    EXPECT_EQ(erSetLogMode(c.on), 0);
    EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), c.expectedSwitch);
    erGetStatFile(path);
    EXPECT_STREQ(path, c.expectedPath);
  }
}

TEST_F(ReportFixture, DefaultOutputInstallsOrRemovesCallback) {
  EXPECT_EQ(erSetDefaultOutput(1), erGetRecord());
  ErOutputCallBack fn = nullptr;
  erGetOutputCallBack(nullptr, &fn);
  EXPECT_NE(fn, nullptr);
  fn(nullptr, "ignored");
  erSetDefaultOutput(0x100);
  erGetOutputCallBack(nullptr, &fn);
  EXPECT_EQ(fn, nullptr);
}

// The debug level drives the same switch.
struct DebugLevelFixture : ReportFixture {
  void TearDown() override {
    ax_SetDebugLevel(savedLevel);
    ReportFixture::TearDown();
  }
  test::ScopedEnvVar always{"HOX_ALWAYS_DEBUG_LEVEL", std::nullopt};
  const int32_t savedLevel = ax_GetDebugLevel();
};

TEST_F(DebugLevelFixture, SetLevelSwitchesReportsButNotThePath) {
  erSetStatFile("mine.stat");
  EXPECT_EQ(ax_SetDebugLevel(2), 0);
  EXPECT_EQ(ax_GetDebugLevel(), 2);
  EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), 1);
  char path[kErStatFileSize];
  erGetStatFile(path);
  EXPECT_STREQ(path, "mine.stat");
  EXPECT_EQ(ax_SetDebugLevel(-1), 0);
  EXPECT_EQ(ax_GetDebugLevel(), -1);
  EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), 0);
}

TEST_F(DebugLevelFixture, InitializeLevelAlsoSetsThePath) {
  char path[kErStatFileSize];
  EXPECT_EQ(ax_InitializeDebugLevel(1), 0);
  EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), 1);
  erGetStatFile(path);
  EXPECT_STREQ(path, "./erutil.stat");
  EXPECT_EQ(ax_InitializeDebugLevel(0), 0);
  EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), 0);
  erGetStatFile(path);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(st_stdbfg(3, 0x100), 0) << "only the lowest byte selects the path";
  erGetStatFile(path);
  EXPECT_STREQ(path, "");
}

TEST_F(DebugLevelFixture, AlwaysDebugLevelOverridesOnlyWhenPositive) {
  struct Case {
    const char* value;
    int32_t expected;
  };
  const Case cases[] = {{"2", 2}, {"0", 0}, {"-1", 0}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    test::ScopedEnvVar env("HOX_ALWAYS_DEBUG_LEVEL", std::string(c.value));
    EXPECT_EQ(ax_SetDebugLevel(0), 0);
    EXPECT_EQ(ax_GetDebugLevel(), c.expected);
    EXPECT_EQ(ax_ErrorUtil_h::bErLogOn.load(), c.expected > 0 ? 1 : 0);
  }
}

}  // namespace ax_ErrorUtil_test
