// The file version record: ordering, text form and reading from text.
#include <gtest/gtest.h>

#include "zuk_yrf3/KutVersionInfo.h"

namespace KutVersionInfo_test {

using zuk::KutVersionInfo;

TEST(KutVersionInfo, OrdersLexicographicallyAsSignedNumbers) {
  EXPECT_TRUE(KutVersionInfo(3, 2, 9, 9) < KutVersionInfo(3, 3, 0, 0));
  EXPECT_FALSE(KutVersionInfo(3, 3, 0, 0) < KutVersionInfo(3, 3, 0, 0));
  EXPECT_TRUE(KutVersionInfo(3, 3, 0, 0) <= KutVersionInfo(3, 3, 0, 0));
  EXPECT_FALSE(KutVersionInfo(3, 4) <= KutVersionInfo(3, 3, 9, 9));
  EXPECT_TRUE(KutVersionInfo::MakeUnknown() < KutVersionInfo(0, 0));
  EXPECT_TRUE(KutVersionInfo(3, 3) != KutVersionInfo(3, 3, 0, 1));
  KutVersionInfo zVersion = KutVersionInfo::MakeUnknown();
  zVersion.SetYrf3();
  EXPECT_TRUE(zVersion == KutVersionInfo(3, 4, 0, 0));
}

TEST(KutVersionInfo, TextLeavesOutTrailingZerosDownToTwoNumbers) {
  const struct {
    KutVersionInfo zVersion;
    const char* acText;
  } aCases[] = {
      {KutVersionInfo(10, 0, 0, 5), "10.0.0.5"}, {KutVersionInfo(3, 0, 0, 0), "3.0"},
      {KutVersionInfo(3, 0, 2, 0), "3.0.2"},     {KutVersionInfo::MakeYrf3(), "3.4"},
      {KutVersionInfo::MakeUnknown(), "-1.-1.-1.-1"},
  };
  for (const auto& c : aCases) EXPECT_EQ(c.zVersion.ToString(), c.acText);
}

TEST(KutVersionInfo, ReadsUpToFourNumbersFromText) {
  const KutVersionInfo zRead("3.4.7");
  EXPECT_TRUE(zRead == KutVersionInfo(3, 4, 7, 0));
  EXPECT_TRUE(zRead <= KutVersionInfo(3, 4, 7, 0));
  EXPECT_FALSE(zRead < KutVersionInfo(3, 4, 0, 0));
  EXPECT_TRUE(KutVersionInfo("1.2.3.4.5") == KutVersionInfo(1, 2, 3, 4));
  EXPECT_TRUE(KutVersionInfo("") == KutVersionInfo(0, 0));
  EXPECT_TRUE(KutVersionInfo(nullptr) == KutVersionInfo(0, 0));
}

}  // namespace KutVersionInfo_test
