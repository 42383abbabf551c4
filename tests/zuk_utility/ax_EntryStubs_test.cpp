// Small kernel entries: the warning status texts and the release of a curve array.
#include <gtest/gtest.h>

#include "support/CurveFixtures.h"
#include "zuk_utility/ac_FreeNbcArray2.h"
#include "zuk_utility/ax_ConvertWarningStatus2String.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_EntryStubs_test {

TEST(ax_ConvertWarningStatus2String, OneTextPerSingleBit) {
  struct Case {
    int iStatus;
    const char* acText;
  };
  const Case cases[] = {
      {1, "Ignored"}, {2, "Handled but not status set"}, {4, "OK"}, {8, "Fail"}, {16, "Skipped in spec"},
      {32, "Modified"}, {0, ""}, {3, ""}, {64, ""}, {-1, ""}, {-2147483647 - 1, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.iStatus);
    EXPECT_EQ(ax_ConvertWarningStatus2String(k.iStatus), k.acText);
  }
}

TEST(ac_FreeNbcArray2, FreesTheCurvesAndTheArraySkippingHoles) {
  EXPECT_EQ(ac_FreeNbcArray2(3, nullptr), 1);
  NW_CURVE** ppzCurves = nullptr;
  EXPECT_EQ(ac_FreeNbcArray2(3, &ppzCurves), 0);

  ASSERT_EQ(ax_calloc(3, sizeof(NW_CURVE*), &ppzCurves), 0);
  ppzCurves[0] = test::ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}}).release();
  ppzCurves[2] = test::ClampedCurve(2, {{0, 1, 0}, {1, 1, 0}}).release();
  EXPECT_EQ(ac_FreeNbcArray2(3, &ppzCurves), 0);
  EXPECT_EQ(ppzCurves, nullptr) << "the sanitizer build shows that nothing is left";
}

}  // namespace ax_EntryStubs_test
