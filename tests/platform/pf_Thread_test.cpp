#include "platform/pf_Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/pf_Time.h"

namespace pf_Thread_test {

std::atomic<int> g_destroyed{0};
std::vector<int*> g_destroyedValues;

void CountDestroyed(void* value) {
  g_destroyedValues.push_back(static_cast<int*>(value));
  g_destroyed.fetch_add(1);
}

struct SlotFixture : ::testing::Test {
  void SetUp() override {
    g_destroyed = 0;
    g_destroyedValues.clear();
    ASSERT_EQ(pfThreadSlotAlloc(CountDestroyed, &slot), 0);
  }
  void TearDown() override { pfThreadSlotFree(&slot); }
  PfThreadSlot slot;
};

TEST_F(SlotFixture, EachThreadSeesItsOwnValueAndItsEndRunsTheDestructor) {
  int mine = 1;
  int theirs = 2;
  ASSERT_EQ(pfThreadSlotSet(&slot, &mine), 0);
  void* seenBeforeSet = &mine;
  void* seenAfterSet = nullptr;
  std::thread worker([&] {
    seenBeforeSet = pfThreadSlotGet(&slot);
    pfThreadSlotSet(&slot, &theirs);
    seenAfterSet = pfThreadSlotGet(&slot);
  });
  worker.join();
  EXPECT_EQ(seenBeforeSet, nullptr) << "a new thread starts with null";
  EXPECT_EQ(seenAfterSet, &theirs);
  EXPECT_EQ(pfThreadSlotGet(&slot), &mine);
  ASSERT_EQ(g_destroyed.load(), 1);
  EXPECT_EQ(g_destroyedValues[0], &theirs);
}

TEST_F(SlotFixture, FreeRunsTheDestructorForTheCallingThreadsValueOnly) {
  int mine = 1;
  pfThreadSlotSet(&slot, &mine);
  pfThreadSlotFree(&slot);
  ASSERT_EQ(g_destroyed.load(), 1);
  EXPECT_EQ(g_destroyedValues[0], &mine);
  EXPECT_EQ(slot.bAllocated, 0);
  EXPECT_EQ(pfThreadSlotGet(&slot), nullptr);
  EXPECT_EQ(pfThreadSlotSet(&slot, &mine), 1);
  pfThreadSlotFree(&slot);  // a second free does nothing
  EXPECT_EQ(g_destroyed.load(), 1);
}

TEST_F(SlotFixture, NullValueRunsNoDestructor) {
  std::thread([&] { pfThreadSlotSet(&slot, nullptr); }).join();
  pfThreadSlotFree(&slot);
  EXPECT_EQ(g_destroyed.load(), 0);
}

TEST(pf_Thread, NullSlotArguments) {
  EXPECT_EQ(pfThreadSlotAlloc(CountDestroyed, nullptr), 1);
  EXPECT_EQ(pfThreadSlotGet(nullptr), nullptr);
  EXPECT_EQ(pfThreadSlotSet(nullptr, nullptr), 1);
  pfThreadSlotFree(nullptr);
  PfThreadSlot never;
  EXPECT_EQ(pfThreadSlotGet(&never), nullptr);
}

TEST(pf_Thread, ThreadIdIsStablePerThreadAndDistinctAcrossLiveThreads) {
  const int32_t main = pfGetCurrentThreadId();
  EXPECT_GT(main, 0);
  EXPECT_EQ(pfGetCurrentThreadId(), main);
  int32_t other = main;
  std::thread([&] { other = pfGetCurrentThreadId(); }).join();
  EXPECT_GT(other, 0);
  EXPECT_NE(other, main);
}

TEST(pf_Thread, OsVersionTestAlwaysPasses) { EXPECT_NE(pfIsOsVersionAtLeast6(), 0); }

TEST(pf_Time, LocalTimeFieldsAndNullOutput) {
  EXPECT_EQ(pfGetLocalTime(std::time(nullptr), nullptr), 1);
  std::tm t{};
  ASSERT_EQ(pfGetLocalTime(std::time(nullptr), &t), 0);
  EXPECT_GE(t.tm_year + 1900, 2024);
  EXPECT_GE(t.tm_mon, 0);
  EXPECT_LE(t.tm_mon, 11);
  EXPECT_GE(t.tm_mday, 1);
}

}  // namespace pf_Thread_test
