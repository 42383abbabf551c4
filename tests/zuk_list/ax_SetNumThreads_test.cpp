#include "zuk_list/ax_SetNumThreads.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <optional>
#include <string>
#include <thread>

#include "support/ErTestSupport.h"

namespace ax_SetNumThreads_test {

// The setting is process-wide; each test puts back what it found.
struct ThreadCountFixture : ::testing::Test {
  void TearDown() override { ax_SetNumThreads(saved); }
  const int32_t saved = ax_GetNumThreads();
};

int32_t ExpectedCores() {
  const unsigned int cores = std::thread::hardware_concurrency();
  return cores < 2 ? 1 : static_cast<int32_t>(cores);
}

TEST_F(ThreadCountFixture, SettingIsTakenOutsideParallelRegionsOnly) {
  EXPECT_EQ(ax_SetNumThreads(4), 0);
  EXPECT_EQ(ax_GetNumThreads(), 4);

  int inside = -1;
  int refused = 0;
#pragma omp parallel num_threads(2)
  {
#pragma omp single
    {
      inside = ax_GetNumThreads();
      refused = ax_SetNumThreads(7);
    }
  }
  EXPECT_EQ(inside, 1);
  EXPECT_NE(refused, 0);
  EXPECT_EQ(ax_GetNumThreads(), 4) << "the refused count changed nothing";
}

TEST_F(ThreadCountFixture, NotSetMeansTheCoreCountWhichIsThenStored) {
  EXPECT_EQ(ax_GetNumberOfCpuCore(), ExpectedCores());
  EXPECT_GE(st_GetNumberOfCpuCore(), 1);
  for (const int32_t notSet : {0, -5}) {
    SCOPED_TRACE(notSet);
    EXPECT_EQ(ax_SetNumThreads(notSet), 0);
    EXPECT_EQ(ax_GetNumThreads(), ExpectedCores());
    EXPECT_EQ(ax_GetNumThreads(), ExpectedCores());
  }
}

TEST_F(ThreadCountFixture, EnvironmentCountIsRangeChecked) {
  struct Case {
    const char* what;
    std::optional<std::string> value;
    int status;
    int32_t threads;  // 0: the core count
  };
  const Case cases[] = {
      {"unset keeps the setting", std::nullopt, 0, 6},
      {"a count", "3", 0, 3},
      {"blanks around it", " 12 ", 0, 12},
      {"the largest", "1024", 0, 1024},
      {"zero means not set", "0", 0, 0},
      {"negative means not set", "-2", 0, 0},
      {"too many", "1025", 1, 0},
      {"beyond long", "99999999999999999999", 1, 0},
      {"not a number", "abc", 1, 0},
      {"trailing text", "3x", 1, 0},
      {"empty", "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ax_SetNumThreads(6);
    test::ScopedEnvVar env("HOX_ZUK_NUM_THREADS", c.value);
    EXPECT_EQ(ax_SetNumThreadsByEnvironment(), c.status);
    EXPECT_EQ(ax_GetNumThreads(), c.threads == 0 ? ExpectedCores() : c.threads);
  }
}

}  // namespace ax_SetNumThreads_test
