// The model-wide crease breaking runs the pass the cleaner registers, and fails
// clearly, touching no body, while nothing is registered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/BrepWorld.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_check/CheckTestSupport.h"
#include "zuk_check/ax_BreakCreaseSrf.h"

namespace ax_BreakCreaseSrf_test {

std::vector<_AX_BODY*> g_vecVisited;

int RecordBody(_AX_BODY* pzBody) {
  g_vecVisited.push_back(pzBody);
  return 0;
}

// This program does not link the cleaner, so the entry starts empty; each test
// leaves it empty again, and forgets the body the walk left current, which dies
// with the test's world.
struct EntryGuard {
  ~EntryGuard() {
    ax_SetBreakCreaseSrfInBodyEntry(nullptr);
    ax_ClearCurrentBody();
  }
};

TEST(ax_BreakCreaseSrf, UnregisteredPassFailsBeforeAnyBody) {
  test::BrepWorld w;
  test::ScopedReports reports;
  EntryGuard guard;
  ax_SetBreakCreaseSrfInBodyEntry(nullptr);
  EXPECT_EQ(ax_BreakCreaseSrf(), 98);
  EXPECT_THAT(reports.Last(), ::testing::StartsWith("ax_BreakCreaseSrf 98 crease breaking not registered"));
}

TEST(ax_BreakCreaseSrf, RegisteredPassRunsOnEveryLoadedBody) {
  test::BrepWorld w;
  EntryGuard guard;
  g_vecVisited.clear();
  ax_SetBreakCreaseSrfInBodyEntry(&RecordBody);
  EXPECT_EQ(ax_BreakCreaseSrf(), 0);
  EXPECT_EQ(g_vecVisited, std::vector<_AX_BODY*>{w.pzBody});
}

}  // namespace ax_BreakCreaseSrf_test
