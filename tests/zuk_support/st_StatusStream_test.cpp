#include "zuk_support/st_StatusStream.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"
#include "zuk_utility/st_DebugLevelValue.h"

namespace st_StatusStream_test {

// Starts with no status stream at debug level 0, and puts both back afterwards.
struct StreamFixture : ::testing::Test {
  void SetUp() override {
    st_SetStatusStream(nullptr);
    st_SetDebugLevelValue(0);
  }
  void TearDown() override {
    st_CloseStatusStream();
    st_SetStatusStream(savedStream);
    st_SetDebugLevelValue(savedLevel);
  }
  std::FILE* const savedStream = st_GetStatusStream();
  const int32_t savedLevel = st_GetDebugLevelValue();
  test::ScratchDir dir;
};

TEST_F(StreamFixture, LinesCarryTheLabelOfTheirKindAndRespectTheLevel) {
  const std::string path = dir / "status.txt";
  grPrintLog(0, 0, "before any stream");  // nothing to write to, nothing happens
  ASSERT_NE(st_OpenStatusStream(path.c_str(), "w"), nullptr);
  EXPECT_NE(st_GetStatusStream(), nullptr);
  grPrintLog(0, 0, "s");
  grPrintLog(0, 1, "i");
  grPrintLog(0, 2, "w");
  grPrintLog(0, 3, "Fail to open status file");
  grPrintLog(0, 7, "u");
  grPrintLog(0, -1, "%s%n");  // a text is never a format
  grPrintLog(1, 3, "above the level");
  st_SetDebugLevelValue(1);
  grPrintLog(1, 1, nullptr);
  st_SetDebugLevelValue(0);
  st_WriteStatusLine(2, "whatever the level");
  EXPECT_EQ(test::ReadLines(path),
            (std::vector<std::string>{"STATUS : s", "INFO   : i", "WARNING: w",
                                      "ERROR  : Fail to open status file", "UNKNOWN: u",
                                      "UNKNOWN: %s%n", "INFO   : ", "WARNING: whatever the level"}))
      << "each line is flushed as it is written";
}

TEST_F(StreamFixture, CloseForgetsTheStreamAndASecondCloseDoesNothing) {
  const std::string path = dir / "status.txt";
  ASSERT_NE(st_OpenStatusStream(path.c_str(), "w"), nullptr);
  EXPECT_EQ(st_CloseStatusStream(), 0);
  EXPECT_EQ(st_GetStatusStream(), nullptr);
  EXPECT_EQ(st_CloseStatusStream(), 0);
  grPrintLog(0, 0, "after closing");
  EXPECT_TRUE(test::ReadLines(path).empty());
}

TEST_F(StreamFixture, FailedOpenKeepsTheStreamFailedCloseStillForgetsIt) {
  const std::string path = dir / "status.txt";
  std::FILE* const pzOpened = st_OpenStatusStream(path.c_str(), "w");
  ASSERT_NE(pzOpened, nullptr);
  EXPECT_EQ(st_OpenStatusStream((dir / "missing/x.txt").c_str(), "w"), nullptr);
  EXPECT_EQ(st_GetStatusStream(), pzOpened);
  EXPECT_EQ(st_CloseStatusStream(), 0);

  // A close whose final flush fails has still released the stream: keeping the
  // pointer would let the next line write into freed memory.
  std::FILE* const pzFull = st_OpenStatusStream("/dev/full", "w");
  if (pzFull == nullptr) GTEST_SKIP() << "no /dev/full";
  std::fputs("pending bytes", pzFull);
  EXPECT_EQ(st_CloseStatusStream(), 1);
  EXPECT_EQ(st_GetStatusStream(), nullptr);
  grPrintLog(0, 0, "nothing to write to");
}

TEST_F(StreamFixture, LinesFromSeveralThreadsNeverInterleave) {
  const std::string path = dir / "status.txt";
  ASSERT_NE(st_OpenStatusStream(path.c_str(), "w"), nullptr);
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  const std::string text(300, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kLines; ++i) grPrintLog(0, 1, text.c_str());
    });
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> lines = test::ReadLines(path);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  for (const std::string& line : lines) ASSERT_EQ(line, "INFO   : " + text);
}

}  // namespace st_StatusStream_test
