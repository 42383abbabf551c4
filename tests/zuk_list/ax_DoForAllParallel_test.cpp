#include "zuk_list/ax_DoForAllParallel_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_DoForAllSequential_template.h"
#include "zuk_list/ax_InterruptStatus.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_list/ax_TimeLimit.h"

namespace ax_DoForAllParallel_test {

constexpr int kThrow = 1000;  // an Execute result that makes the command throw
constexpr int kFaceList = 12;

/// One element: what each step answers. The command walks the body's faces
/// and fails on its third face with iExecute.
struct Job {
  int iPrepare = 0;
  int iExecute = 0;
  int iUpdate = 0;
  int iDelayMs = 0;  // makes an early element finish late
};

struct WalkData {
  int nVisited = 0;
  int iFailWith = 0;
};

int VisitFace(void*, void* pUserData) {
  auto* const pzData = static_cast<WalkData*>(pUserData);
  return ++pzData->nVisited == 3 ? pzData->iFailWith : 0;
}

struct Command {
  const Job* pzJob = nullptr;
  void* pBody = nullptr;
  int nVisited = 0;
  int Execute() {
    std::this_thread::sleep_for(std::chrono::milliseconds(pzJob->iDelayMs));
    if (pzJob->iExecute == kThrow) throw std::runtime_error("command failed");
    WalkData zData{0, pzJob->iExecute};
    const int iResult = ax_DoForAllWithData(pBody, kFaceList, &VisitFace, 1, &zData);
    nVisited = zData.nVisited;
    return iResult;
  }
};

struct Policy {
  using ParallelCommand = Command;
  void* pBody = nullptr;
  std::vector<std::string> vecUpdated;  // "index:faces visited", in call order
  int Prepare(const Job& zJob, Command* pzCommand) {
    pzCommand->pzJob = &zJob;
    pzCommand->pBody = pBody;
    return zJob.iPrepare;
  }
  int UpdateResult(const Job& zJob, Command* pzCommand) {
    vecUpdated.push_back(std::to_string(pzCommand->pzJob - pzJob0) + ":" + std::to_string(pzCommand->nVisited));
    return zJob.iUpdate;
  }
  const Job* pzJob0 = nullptr;
};

struct Outcome {
  int iResult = 0;
  std::vector<std::string> vecUpdated;
  int32_t nCallerErrors = 0;
};

class DoForAllParallel : public ::testing::Test {
 protected:
  void TearDown() override {
    ax_SetNumThreads(0);
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(0);
    ax_StopTimeLimit();
    ax_SetTimeLimit(0);
    erClear();
  }

  Outcome Run(const std::vector<Job>& vecJob, int iErrorMode, int nThread) {
    EXPECT_EQ(ax_SetNumThreads(nThread), 0);
    erClear();
    erPush("caller", 3, "before the loop");
    Policy zPolicy;
    zPolicy.pBody = w.pzBody;
    zPolicy.pzJob0 = vecJob.data();
    Outcome zOut;
    zOut.iResult =
        ax_DoForAllParallel2(static_cast<int>(vecJob.size()), vecJob.data(), zPolicy, nullptr, iErrorMode, -1, -1);
    zOut.vecUpdated = zPolicy.vecUpdated;
    erGetNumEntry(&zOut.nCallerErrors);
    return zOut;
  }

  test::BrepBodyWorld w;
};

std::vector<Job> Jobs(std::initializer_list<std::pair<int, Job>> failing, int n = 10) {
  std::vector<Job> vec(static_cast<std::size_t>(n));
  for (const auto& [i, zJob] : failing) vec[static_cast<std::size_t>(i)] = zJob;
  return vec;
}

std::vector<std::string> AllUpdatedBut(std::initializer_list<int> skipped, int n = 10) {
  std::vector<std::string> vec;
  for (int i = 0; i < n; ++i)
    if (std::find(skipped.begin(), skipped.end(), i) == skipped.end()) vec.push_back(std::to_string(i) + ":6");
  return vec;
}

TEST_F(DoForAllParallel, OutcomeDoesNotDependOnTheThreadCount) {
  struct Case {
    const char* what;
    std::vector<Job> vecJob;
    int iErrorMode;
    int iResult;
    std::vector<std::string> vecUpdated;
  };
  const Case cases[] = {
      {"all succeed", Jobs({}), 1, 0, AllUpdatedBut({})},
      {"mode 1: first failure in element order, though it finishes last",
       Jobs({{1, {0, 7, 0, 30}}, {6, {0, 9, 0, 0}}}), 1, 7, {}},
      {"mode 0 goes past failed commands", Jobs({{3, {0, 5, 0, 0}}, {8, {0, -2, 0, 0}}}), 0, 0,
       AllUpdatedBut({3, 8})},
      {"mode 2 logs positive results, stops at a negative one", Jobs({{3, {0, 5, 0, 0}}, {8, {0, -2, 0, 0}}}), 2,
       -2, {}},
      {"mode 2 past positive results only", Jobs({{3, {0, 5, 0, 0}}}), 2, 0, AllUpdatedBut({3})},
      {"a throwing command stops even mode 0", Jobs({{6, {0, kThrow, 0, 0}}}), 0, 999, {}},
      {"an earlier failure wins over a later throw", Jobs({{2, {0, 4, 0, 20}}, {7, {0, kThrow, 0, 0}}}), 1, 4, {}},
      {"a failed preparation skips its element under mode 0", Jobs({{4, {6, 0, 0, 0}}}), 0, 0, AllUpdatedBut({4})},
      {"a failed preparation stops mode 1 before any command", Jobs({{4, {6, 0, 0, 0}}}), 1, 6, {}},
      {"a failed result step stops mode 1", Jobs({{5, {0, 0, 8, 0}}}), 1, 8, AllUpdatedBut({6, 7, 8, 9})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome zOne = Run(c.vecJob, c.iErrorMode, 1);
    const Outcome zFour = Run(c.vecJob, c.iErrorMode, 4);
    EXPECT_EQ(zOne.iResult, c.iResult);
    EXPECT_EQ(zOne.vecUpdated, c.vecUpdated);
    EXPECT_EQ(zFour.iResult, zOne.iResult);
    EXPECT_EQ(zFour.vecUpdated, zOne.vecUpdated);
    EXPECT_EQ(zFour.nCallerErrors, zOne.nCallerErrors);
  }
}

TEST_F(DoForAllParallel, ErrorsInsideTheCommandsNeverReachTheCaller) {
  for (const int nThread : {1, 4}) {
    SCOPED_TRACE(nThread);
    const Outcome zOut = Run(Jobs({{1, {0, 5, 0, 0}}, {2, {0, kThrow, 0, 0}}}), 1, nThread);
    EXPECT_EQ(zOut.iResult, 5);
    EXPECT_EQ(zOut.nCallerErrors, 1) << "only the caller's own entry";
    const char* acName = nullptr;
    const char* acComment = nullptr;
    int32_t iCode = 0;
    ASSERT_EQ(erPop(&acName, &iCode, &acComment), 0);
    EXPECT_STREQ(acName, "caller");
  }
}

int AlwaysCancel() { return kAxInterruptRequested; }

TEST_F(DoForAllParallel, CancelOrAnExpiredTimeLimitEndTheLoopWith99) {
  for (const int nThread : {1, 4}) {
    SCOPED_TRACE(nThread);
    ax_SetInterruptCallback(&AlwaysCancel);
    EXPECT_EQ(Run(Jobs({}), 1, nThread).iResult, 99);
    EXPECT_EQ(ax_GetInterruptState(), kAxInterruptAcknowledged);
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(0);
    EXPECT_EQ(Run(Jobs({}), 1, nThread).iResult, 0);
  }
  ax_SetTimeLimit(1);
  ax_StartTimeLimit();
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  for (const int nThread : {1, 4}) {
    SCOPED_TRACE(nThread);
    const Outcome zOut = Run(Jobs({}), 1, nThread);
    EXPECT_EQ(zOut.iResult, 99);
    EXPECT_TRUE(zOut.vecUpdated.empty());
  }
}

TEST_F(DoForAllParallel, NothingToDoAndBadArguments) {
  Policy zPolicy;
  EXPECT_EQ(ax_DoForAllParallel2(0, static_cast<const Job*>(nullptr), zPolicy, nullptr, 1, 0, 100), 0);
  EXPECT_EQ(ax_DoForAllParallel2(3, static_cast<const Job*>(nullptr), zPolicy, nullptr, 1, 0, 100), 1);
  const Job zJob;
  EXPECT_EQ(ax_DoForAllParallel2(-1, &zJob, zPolicy, nullptr, 1, 0, 100), 2);
  EXPECT_TRUE(zPolicy.vecUpdated.empty());
}

TEST_F(DoForAllParallel, TheSequentialLoopFinishesEachElementBeforeTheNext) {
  struct Case {
    const char* what;
    std::vector<Job> vecJob;
    int iErrorMode;
    int iResult;
    std::vector<std::string> vecUpdated;
  };
  const Case cases[] = {
      {"mode 1 stops after the elements before the failure are done", Jobs({{3, {0, 5, 0, 0}}}), 1, 5,
       {"0:6", "1:6", "2:6"}},
      {"mode 0 skips what failed", Jobs({{3, {0, 5, 0, 0}}, {5, {2, 0, 0, 0}}}), 0, 0, AllUpdatedBut({3, 5})},
      {"an exception ends the loop with 99", Jobs({{1, {0, kThrow, 0, 0}}}), 0, 99, {"0:6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Policy zPolicy;
    zPolicy.pBody = w.pzBody;
    zPolicy.pzJob0 = c.vecJob.data();
    EXPECT_EQ(ax_DoForAllSequential(static_cast<int>(c.vecJob.size()), c.vecJob.data(), zPolicy, c.iErrorMode),
              c.iResult);
    EXPECT_EQ(zPolicy.vecUpdated, c.vecUpdated);
  }
}

}  // namespace ax_DoForAllParallel_test
