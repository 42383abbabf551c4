// Widening a parameter range to take in a value, with the tolerance band that
// leaves it alone and the inverted range that is refused.
#include "geometry_core/ts_OverRange.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"

namespace ts_OverRange_test {

TEST(ts_OverRange, WidensOnlyBeyondTheTolerance) {
  struct Case {
    const char* what;
    double v, a, b;
    int iStatus;
    double dLow, dHigh;
    int32_t iFlag;
  };
  const Case cases[] = {
      {"inside the band above", 1.05, 0.0, 1.0, 0, 0.0, 1.0, 0},
      {"above", 1.2, 0.0, 1.0, 0, 0.0, 1.2, 2},
      {"below", -0.5, 0.0, 1.0, 0, -0.5, 1.0, 1},
      {"inverted within twice the tolerance", 1.08, 1.15, 1.0, 0, 1.15, 1.0, 0},
      {"inverted", 1.5, 2.0, 1.0, 1, 2.0, 1.0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double dLow = k.a, dHigh = k.b;
    int32_t iFlag = 9;
    EXPECT_EQ(ax_OverRange(0.1, k.v, k.a, k.b, &dLow, &dHigh, &iFlag), k.iStatus);
    EXPECT_EQ(dLow, k.dLow);
    EXPECT_EQ(dHigh, k.dHigh);
    EXPECT_EQ(iFlag, k.iFlag);
    erClear();
  }
}

}  // namespace ts_OverRange_test

namespace ts_OverRange_test {

TEST(ts_CWorCCWV, SenseOfTheTripleProduct) {
  const double a[3] = {0, 0, 1}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0}, b2[3] = {2, 0, 0};
  int32_t sense = 0;
  ASSERT_EQ(ax_CWorCCWV(a, b, c, &sense), 0);
  EXPECT_EQ(sense, -1);
  ASSERT_EQ(ts_CWorCCWV(a, c, b, &sense), 0);
  EXPECT_EQ(sense, 1);
  erClear();
  EXPECT_EQ(ts_CWorCCWV(a, b, b2, &sense), 1);
  EXPECT_EQ(sense, 1);
  const char* name = nullptr;
  const char* comment = nullptr;
  erPop(&name, nullptr, &comment);
  EXPECT_STREQ(name, "ts_CWorCCWV");
  EXPECT_STREQ(comment, "zero rotation");
}

}  // namespace ts_OverRange_test
