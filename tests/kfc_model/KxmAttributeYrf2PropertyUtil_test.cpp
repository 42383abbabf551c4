// The neutral file's line form of attribute properties: header, line splitting,
// and the two blank helpers.
#include "kfc_model/KxmAttributeYrf2PropertyUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAttributeYrf2PropertyUtil_test {

using kfc::KxmAttributeYrf2PropertyUtil;
using kfc::KxuString;
using Lines = std::vector<std::string>;

Lines Convert(const std::string& strKey, const std::string& strValue) {
  Lines vecLines;
  KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData(KxuString(strKey, 1), KxuString(strValue, 1), &vecLines);
  return vecLines;
}

std::string Header(const std::string& strKey, int nLines) {
  std::string strHeader = strKey + std::string(20 - strKey.size(), ' ');
  const std::string strCount = std::to_string(nLines);
  return strHeader + std::string(8 - strCount.size(), ' ') + strCount;
}

TEST(KxmAttributeYrf2PropertyUtil, ValuesSplitAtLineFeedsOrIntoEightyBytePieces) {
  const std::string str170(170, 'v');
  struct Case {
    const char* what;
    std::string value;
    Lines expected;
  };
  const Case cases[] = {
      {"short", "ab", {Header("NAME", 1), "ab"}},
      {"empty", "", {Header("NAME", 1), ""}},
      {"line feeds", "a\nb", {Header("NAME", 2), "a", "b"}},
      {"final line feed adds no line", "x\n", {Header("NAME", 1), "x"}},
      {"only a line feed", "\n", {Header("NAME", 1), ""}},
      {"empty piece between feeds", "a\n\nb", {Header("NAME", 3), "a", "", "b"}},
      {"exactly 80", std::string(80, 'w'), {Header("NAME", 1), std::string(80, 'w')}},
      {"170 bytes", str170, {Header("NAME", 3), str170.substr(0, 80), str170.substr(80, 80), str170.substr(160)}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Convert("NAME", k.value), k.expected);
  }
}

TEST(KxmAttributeYrf2PropertyUtil, KeyLengthAndNullOutputAreChecked) {
  const std::string strKey20(20, 'K');
  EXPECT_EQ(Convert(strKey20, "v").front(), strKey20 + "       1");
  Lines vecUntouched{"keep"};
  EXPECT_EQ(kxu_test::RaisedCondition([&] {
              KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData(KxuString(strKey20 + "K", 1),
                                                                       KxuString("v", 1), &vecUntouched);
            }),
            "Too long key");
  EXPECT_EQ(vecUntouched, Lines{"keep"});
  EXPECT_EQ(kxu_test::RaisedCondition([&] {
              KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData(KxuString("K", 1), KxuString("v", 1), nullptr);
            }),
            "pvecstrAcpYrf2Data != NULL");
}

TEST(KxmAttributeYrf2PropertyUtil, BlankHelpers) {
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::CutOffRightSpace("  a b \t  "), "  a b \t");
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::CutOffRightSpace("   "), "");
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::ReplaceLFToSpace("a\nb\n"), "a b ");
}

}  // namespace KxmAttributeYrf2PropertyUtil_test
