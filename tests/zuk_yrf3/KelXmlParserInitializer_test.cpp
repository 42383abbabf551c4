// The XML platform guard: nested guards balance, each terminates only what it
// initialised, and copies and assignments carry the state over.
#include <gtest/gtest.h>

#include "zuk_yrf3/KelXmlModule.h"
#include "zuk_yrf3/KelXmlParserInitializer.h"

namespace KelXmlParserInitializer_test {

using zuk::KelXmlParserInitializer;

bool PlatformIsUp() { return zuk::KelXmlPlatformIsInitialized(); }

TEST(KelXmlParserInitializer, NestedGuardsKeepThePlatformUpUntilTheLastEnds) {
  ASSERT_FALSE(PlatformIsUp());
  {
    const KelXmlParserInitializer zOuter;
    EXPECT_TRUE(zOuter.IsInitialized());
    {
      KelXmlParserInitializer zInner;
      zInner.Initialize();  // a second call does not nest a second time
      EXPECT_TRUE(PlatformIsUp());
    }
    EXPECT_TRUE(PlatformIsUp());
  }
  EXPECT_FALSE(PlatformIsUp());
}

TEST(KelXmlParserInitializer, AnIdleGuardTouchesNothing) {
  const KelXmlParserInitializer zOuter;
  {
    KelXmlParserInitializer zIdle(false);
    EXPECT_FALSE(zIdle.IsInitialized());
    zIdle.Terminate();
  }
  EXPECT_TRUE(PlatformIsUp());
  KelXmlParserInitializer zGuard(true);
  zGuard.Terminate();
  zGuard.Terminate();
  EXPECT_FALSE(zGuard.IsInitialized());
  EXPECT_TRUE(PlatformIsUp());  // the outer guard's initialisation stays
}

TEST(KelXmlParserInitializer, CopyAndAssignmentTakeTheSourcesState) {
  {
    const KelXmlParserInitializer zSource;
    const KelXmlParserInitializer zIdle(false);
    KelXmlParserInitializer zCopy(zSource);
    EXPECT_TRUE(zCopy.IsInitialized());
    const KelXmlParserInitializer zIdleCopy(zIdle);
    EXPECT_FALSE(zIdleCopy.IsInitialized());

    zCopy = zIdle;
    EXPECT_FALSE(zCopy.IsInitialized());
    zCopy = zSource;
    zCopy = zSource;  // already initialised: no second nesting
    EXPECT_TRUE(zCopy.IsInitialized());
  }
  // Every initialisation made above was undone exactly once.
  EXPECT_FALSE(PlatformIsUp());
}

}  // namespace KelXmlParserInitializer_test
