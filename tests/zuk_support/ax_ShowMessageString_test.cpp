#include "zuk_support/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"
#include "zuk_support/st_StatusStream.h"

namespace ax_ShowMessageString_test {

namespace fs = std::filesystem;

struct Shown {
  int kind;
  int level;
  std::string text;
  size_t fileLinesBefore;  // lines in the watched file when the callback ran
};
std::vector<Shown> g_shown;
std::string g_watchedFile;

void Record(int kind, int level, const char* text) {
  g_shown.push_back({kind, level, text, test::ReadLines(g_watchedFile).size()});
}

// No status variables, no stream, no callback, the flag 0, no configured name;
// the debug level, the stream and the callback are put back afterwards.
struct MessageFixture : ::testing::Test {
  void SetUp() override {
    ax_CloseStatusFile();
    ax_SetStatusFileName(nullptr);
    ax_SetMessageToStatusFileFlag(0);
    g_shown.clear();
    g_watchedFile.clear();
  }
  void TearDown() override {
    ax_SetShowMessageCallback(savedCallback);
    ax_CloseStatusFile();
    ax_SetStatusFileName(nullptr);
    ax_SetMessageToStatusFileFlag(0);
    ax_SetDebugLevel(savedLevel);
  }
  void Level(int32_t level) { ASSERT_EQ(ax_SetDebugLevel(level), 0); }

  test::ScopedEnvVar statDir{"HOX_ALWAYS_DEBUG_STAT_DIR", std::nullopt};
  test::ScopedEnvVar axStatus{"AXSTATUS", std::nullopt};
  test::ScopedEnvVar forcedLevel{"HOX_ALWAYS_DEBUG_LEVEL", std::nullopt};
  const int32_t savedLevel = ax_GetDebugLevel();
  const AxShowMessageCallback savedCallback = ax_SetShowMessageCallback(nullptr);
  test::ScratchDir dir;
};

TEST_F(MessageFixture, LevelZeroPrintsLabelledLinesAndCreatesNoFile) {
  Level(0);
  const std::string path = dir / "s.stat";
  setenv("AXSTATUS", path.c_str(), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(st_GetStatusStream(), stdout);
  EXPECT_EQ(ax_GetStatusFileName(), path);
  ::testing::internal::CaptureStdout();
  ax_ShowMessageString(3, 0, "boom");
  ax_ShowMessageString(3, 1, "above the level");
  ax_ShowMessageString(1, 0, "two lines\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ERROR  : boom\nINFO   : two lines\n\n");
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(MessageFixture, WindowIsStandardOutputOnlyAsTheWholeName) {
  Level(1);
  setenv("AXSTATUS", "WINDOW", 1);
  ax_OpenStatusFile();
  EXPECT_EQ(st_GetStatusStream(), stdout);
  ax_CloseStatusFile();
  EXPECT_EQ(st_GetStatusStream(), nullptr);
  EXPECT_NE(std::fprintf(stdout, "%s", ""), -1) << "standard output is never closed";

  const fs::path savedCwd = fs::current_path();
  fs::current_path(dir.Path());
  setenv("AXSTATUS", "WINDOWS", 1);
  ax_OpenStatusFile();
  ax_ShowMessageString(0, 1, "to the file");
  ax_CloseStatusFile();
  fs::current_path(savedCwd);
  EXPECT_EQ(test::ReadLines(dir / "WINDOWS"), std::vector<std::string>{"STATUS : to the file"});
}

TEST_F(MessageFixture, FileOpensAtNonZeroLevelsAndFailureFallsBackToStandardOutput) {
  Level(-1);
  const std::string path = dir / "s.stat";
  setenv("AXSTATUS", path.c_str(), 1);
  ax_OpenStatusFile();
  ax_ShowMessageString(2, -1, "negative level still opens the file");
  ax_ShowMessageString(2, 0, "above -1");
  ax_CloseStatusFile();
  EXPECT_EQ(test::ReadLines(path),
            std::vector<std::string>{"WARNING: negative level still opens the file"});

  Level(1);
  ax_SetShowMessageCallback(Record);
  setenv("AXSTATUS", (dir / "missing/s.stat").c_str(), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(st_GetStatusStream(), stdout);
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].kind, 3);
  EXPECT_EQ(g_shown[0].level, 1);
  EXPECT_EQ(g_shown[0].text, "Fail to open status file\n");
}

TEST_F(MessageFixture, CallbackTakesMessagesAndTheFlagSendsThemToTheFileAfterwards) {
  Level(1);
  g_watchedFile = dir / "s.stat";
  setenv("AXSTATUS", g_watchedFile.c_str(), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(ax_SetShowMessageCallback(Record), nullptr);
  ax_ShowMessageString(0, 1, "callback only");
  ax_SetMessageToStatusFileFlag(1);
  ax_ShowMessageString(2, 1, "both");
  EXPECT_EQ(ax_SetShowMessageCallback(nullptr), Record);
  ax_ShowMessageString(0, 1, "file only");
  ASSERT_EQ(g_shown.size(), 2u);
  EXPECT_EQ(g_shown[0].text, "callback only");
  EXPECT_EQ(g_shown[1].text, "both");
  EXPECT_EQ(g_shown[1].fileLinesBefore, 0u) << "the callback comes first";
  EXPECT_EQ(test::ReadLines(g_watchedFile),
            (std::vector<std::string>{"WARNING: both", "STATUS : file only"}));
}

TEST_F(MessageFixture, DefinedButEmptyDebugDirectorySetsTheFlagOnly) {
  Level(1);
  g_watchedFile = dir / "s.stat";
  setenv("AXSTATUS", g_watchedFile.c_str(), 1);
  setenv("HOX_ALWAYS_DEBUG_STAT_DIR", "", 1);
  ax_OpenStatusFile();
  EXPECT_EQ(ax_GetStatusFileName(), g_watchedFile) << "an empty directory is not used";
  ax_SetShowMessageCallback(Record);
  ax_ShowMessageString(0, 1, "both");
  EXPECT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(test::ReadLines(g_watchedFile), std::vector<std::string>{"STATUS : both"});
}

TEST_F(MessageFixture, DebugDirectoryNumbersFilesAndDropsEmptyOnes) {
  Level(0);  // the debug directory does not depend on the level
  setenv("HOX_ALWAYS_DEBUG_STAT_DIR", dir.Path().c_str(), 1);
  ax_OpenStatusFile();
  const std::string first = ax_GetStatusFileName();
  ax_ShowMessageString(0, 0, "kept");
  ax_CloseStatusFile();
  ax_OpenStatusFile();
  const std::string second = ax_GetStatusFileName();
  ax_CloseStatusFile();

  const std::string prefix = dir / "axnut_";
  ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
  ASSERT_EQ(second.rfind(prefix, 0), 0u) << second;
  const std::string firstNumber = first.substr(prefix.size(), first.size() - prefix.size() - 5);
  EXPECT_GE(firstNumber.size(), 4u);
  EXPECT_EQ(second, prefix + [&] {
    char number[32];
    std::snprintf(number, sizeof number, "%04ld", std::atol(firstNumber.c_str()) + 1);
    return std::string(number);
  }() + ".stat");
  EXPECT_EQ(test::ReadLines(first), std::vector<std::string>{"STATUS : kept"});
  EXPECT_FALSE(fs::exists(second)) << "an empty numbered file is deleted";
}

TEST_F(MessageFixture, ConfiguredNameIsBoundedAndGivesWayToAxstatus) {
  Level(0);  // no file is created, only the name is chosen
  const std::string longest(259, 'n');
  EXPECT_EQ(ax_SetStatusFileName(longest.c_str()), 0);
  ax_OpenStatusFile();
  EXPECT_EQ(ax_GetStatusFileName(), longest);
  EXPECT_EQ(ax_SetStatusFileName(std::string(260, 'm').c_str()), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(ax_GetStatusFileName(), longest) << "a refused name changes nothing";

  setenv("AXSTATUS", "from_env.stat", 1);
  ax_OpenStatusFile();
  EXPECT_STREQ(ax_GetStatusFileName(), "from_env.stat");
  unsetenv("AXSTATUS");

  for (const char* reset : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(ax_SetStatusFileName("named.stat"), 0);
    EXPECT_EQ(ax_SetStatusFileName(reset), 0);
    ax_OpenStatusFile();
    EXPECT_STREQ(ax_GetStatusFileName(), "./axnut.stat");
  }
}

TEST_F(MessageFixture, OverlongPathsAreRefusedNotCut) {
  Level(1);
  setenv("AXSTATUS", (dir / std::string(300, 'a')).c_str(), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(st_GetStatusStream(), stdout);
  EXPECT_STREQ(ax_GetStatusFileName(), "");
  ax_CloseStatusFile();

  setenv("HOX_ALWAYS_DEBUG_STAT_DIR", (dir / std::string(255, 'd')).c_str(), 1);
  ax_OpenStatusFile();
  EXPECT_EQ(st_GetStatusStream(), nullptr) << "the numbered name does not fit";
  EXPECT_STREQ(ax_GetStatusFileName(), "");
}

}  // namespace ax_ShowMessageString_test
