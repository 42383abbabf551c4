// The per-thread "C" numeric switch: this thread gets a decimal point, the
// process and every other thread keep the comma.
#include "platform/pf_Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

#include "support/CommaCLocale.h"

namespace pf_Locale_test {

std::string Format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

TEST(pfLocale, SwitchGivesThisThreadAPointAndEndGivesTheCommaBack) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  const std::string user = pfGetThreadNumericLocaleName();
  ASSERT_NE(user, "C");
  ASSERT_EQ(Format(1.5), "1,5");
  {
    PfNumericLocaleSwitch zSwitch;
    ASSERT_TRUE(zSwitch.Start());
    EXPECT_FALSE(zSwitch.Start()) << "a second start of an open switch";
    EXPECT_STREQ(pfGetThreadNumericLocaleName(), "C");
    EXPECT_EQ(Format(1.5), "1.5");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), user) << "process locale untouched";

    zSwitch.UsePrevious();
    EXPECT_EQ(Format(1.5), "1,5");
    EXPECT_EQ(pfGetThreadNumericLocaleName(), user);
    zSwitch.UseC();
    EXPECT_EQ(Format(1.5), "1.5");
  }  // the destructor ends the switch
  EXPECT_EQ(Format(1.5), "1,5");
  EXPECT_EQ(pfGetThreadNumericLocaleName(), user);
}

TEST(pfLocale, OtherThreadsKeepTheirLocale) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  PfNumericLocaleSwitch zSwitch;
  ASSERT_TRUE(zSwitch.Start());
  std::string other;
  std::thread([&other] { other = Format(2.5); }).join();
  EXPECT_EQ(other, "2,5");
  EXPECT_EQ(Format(2.5), "2.5");
}

TEST(pfLocale, EndingAClosedSwitchDoesNothing) {
  PfNumericLocaleSwitch zSwitch;
  EXPECT_FALSE(zSwitch.IsOpen());
  zSwitch.UsePrevious();
  zSwitch.UseC();
  zSwitch.End();
  EXPECT_FALSE(zSwitch.IsOpen());
  EXPECT_STREQ(pfGetThreadNumericLocaleName(), "C");
}

}  // namespace pf_Locale_test
