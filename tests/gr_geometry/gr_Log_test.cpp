#include "gr_geometry/gr_Log.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "ts_utility/ts_QVector.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace gr_Log_test {

/// Sets the kernel's debug level for one test and restores it.
struct DebugLevel {
  int32_t saved = ax_GetDebugLevel();
  explicit DebugLevel(int32_t level) { ax_SetDebugLevel(level); }
  ~DebugLevel() { ax_SetDebugLevel(saved); }
};

int32_t Entries() {
  int32_t n = -1;
  erGetNumEntry(&n);
  return n;
}

TEST(grLog, RecordsOnlyWhileDebugging) {
  erClear();
  {
    DebugLevel quiet(0);
    grLog("gr_Test", 3, "nwLenNbs2", "src/gr_geometry/gr_Test", 42);
    EXPECT_EQ(Entries(), 0);
  }
  {
    DebugLevel on(1);
    grLog("gr_Test", 3, "nwLenNbs2", "src/gr_geometry/gr_Test", 42);
    ASSERT_EQ(Entries(), 1);
    const char* name = nullptr;
    const char* text = nullptr;
    int32_t code = 0;
    ASSERT_EQ(erPop(&name, &code, &text), 0);
    EXPECT_STREQ(name, "gr_Test");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(std::string(text), "nwLenNbs2,[src/gr_geometry/gr_Test],[42]");
  }
  // The flush empties the stack whether or not it records.
  erPush("other", 1, "stale");
  {
    DebugLevel quiet(0);
    grLogAndFlush("gr_Test", 0, "warning", "src/gr_geometry/gr_Test", 7);
  }
  EXPECT_EQ(Entries(), 0);
}

// The tessellator's vector lies below this module; its failures still reach the
// error stack through the report the module installs.
TEST(grLog, ReceivesTheTessellatorVectorsReports) {
  erClear();
  DebugLevel on(1);
  int32_t count = 0;
  ASSERT_NE(ts_QVectorSize(nullptr, nullptr), 0);
  ASSERT_EQ(Entries(), 1);
  const char* name = nullptr;
  ASSERT_EQ(erPop(&name, nullptr, nullptr), 0);
  EXPECT_STREQ(name, "ts_QVectorSize");
  EXPECT_EQ(ts_QVectorSize(nullptr, &count), 0);
}

}  // namespace gr_Log_test
