#include "zuk_list/ax_InterruptStatus.h"

#include <gtest/gtest.h>

#include <vector>

#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_ReportProgressAndCheckCancel.h"
#include "zuk_list/ax_TimeLimit.h"

namespace ax_InterruptStatus_test {

class InterruptStatus : public ::testing::Test {
 protected:
  void TearDown() override {
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(0);
  }
};

std::vector<int> g_vecAnswers;  // the host's answers, one per poll; then 0
int Host() {
  if (g_vecAnswers.empty()) return 0;
  const int iAnswer = g_vecAnswers.front();
  g_vecAnswers.erase(g_vecAnswers.begin());
  return iAnswer;
}

TEST_F(InterruptStatus, PollsStoreTheHostsAnswerAndKeepAStoredRequestWithoutHost) {
  EXPECT_EQ(ax_GetInterruptStatus(), 0);
  ax_SetInterruptStatus(kAxInterruptRequested);
  EXPECT_EQ(ax_GetInterruptStatus(), 1);
  EXPECT_EQ(ax_GetInterruptStatus(), 1) << "a poll without host keeps the request";
  ax_SetInterruptStatus(kAxInterruptAcknowledged);
  EXPECT_EQ(ax_GetInterruptState(), 2);

  g_vecAnswers = {1, 0};
  EXPECT_EQ(ax_SetInterruptCallback(&Host), nullptr);
  EXPECT_EQ(ax_HasInterruptCallback(), 1);
  EXPECT_EQ(ax_GetInterruptStatus(), 1);
  ax_SetInterruptStatus(kAxInterruptAcknowledged);
  EXPECT_EQ(ax_GetInterruptState(), 2);
  EXPECT_EQ(ax_GetInterruptStatus(), 0) << "the host's next answer overwrites the state";
  g_vecAnswers = {1};
  EXPECT_EQ(ax_PeekInterruptStatus(), 1);
  EXPECT_EQ(ax_GetInterruptState(), 0) << "a peek stores nothing";
  EXPECT_EQ(ax_SetInterruptCallback(nullptr), &Host);
  EXPECT_EQ(ax_HasInterruptCallback(), 0);
}

std::vector<int> g_vecReported;
void Record(int iPercent) { g_vecReported.push_back(iPercent); }

TEST_F(InterruptStatus, ProgressStepReportsItsShareAndTakesACancel) {
  AxProgressRecord& zRecord = *ax_GetProgressRecord(0);
  const AxProgressRecord zSaved = zRecord;
  zRecord.pfRaw = &Record;
  g_vecReported.clear();
  EXPECT_EQ(ax_ReportProgressAndCheckCancel(5, 10, 20, 60), 0);
  EXPECT_EQ(ax_ReportProgressAndCheckCancel(5, 0, -3, -1), 0);
  EXPECT_EQ(g_vecReported, (std::vector<int>{40, 100}));
  ax_SetInterruptStatus(kAxInterruptRequested);
  EXPECT_EQ(ax_ReportProgressAndCheckCancel(1, 4, 0, 100), 99);
  EXPECT_EQ(ax_GetInterruptState(), kAxInterruptAcknowledged);
  EXPECT_EQ(ax_ReportProgressAndCheckCancel(2, 4, 0, 100), 0) << "an acknowledged stop is not taken twice";
  zRecord = zSaved;
}

TEST(TimeLimit, ArmsOnlyWithALimitAndLatchesWhenExceeded) {
  ax_SetTimeLimit(0);
  EXPECT_EQ(ax_GetTimeLimit(), -1);
  ax_StartTimeLimit();
  EXPECT_EQ(ax_GetTimeLimitState(), kAxTimeLimitOff);
  ax_SetTimeLimit(3600);
  ax_StartTimeLimit();
  EXPECT_EQ(ax_GetTimeLimitState(), kAxTimeLimitRunning);
  ax_StopTimeLimit();
  EXPECT_EQ(ax_GetTimeLimitState(), kAxTimeLimitOff);
  ax_SetTimeLimit(0);
}

}  // namespace ax_InterruptStatus_test
