// Library schemas for archives, the attribute-type rules and the conversions of
// attribute property texts between neutral-file lines and memory.
#include "kfc_model/KxmVersion.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmVersion_test {

using kfc::KxmAttributeYrf2PropertyUtil;
using kfc::KxmEnumAttributeType;
using kfc::KxuString;

TEST(KxmVersion, TheSchemaFollowsTheArchivesLibraryVersion) {
  EXPECT_EQ(kfc::KfxGetSchemaFromLibInfoTable({{"KFC", 0}}), 0x80000029u);
  EXPECT_EQ(kfc::KfxGetSchemaFromLibInfoTable({{"KFC", 1}, {"ZUK", 1}}), 0x80000029u);
  EXPECT_EQ(kfc::KfxGetSchemaFromLibInfoTable({{"KFC", 2}}), 0x8000003Cu);
  EXPECT_EQ(kfc::KfxGetSchemaFromLibInfoTable({{"KFC", 9}}), 0x8000003Cu);
  EXPECT_EQ(kxu_test::RaisedCondition([] { kfc::KfxGetSchemaFromLibInfoTable({{"ZUK", 1}}); }),
            "cit != zLibInfoTable.end()");
}

TEST(KxmEnumAttributeType, RulesByTypeNumber) {
  struct Case {
    int32_t type;
    int32_t dataLenBase;
    int32_t rightCut;
    bool meaning;
    bool hidden;
    bool keepLength;
  };
  const Case cases[] = {
      {1, 6, 1, true, false, false},        {26, 5, 1, false, false, false},
      {7, 4, 0, false, false, true},        {22, 4, 1, false, false, true},
      {8, 3, 1, false, false, false},       {21, 2, 1, false, false, true},
      {35, 2, 0, false, false, false},      {25, 1, 0, false, false, true},
      {31, 1, 1, false, true, false},       {34, -1, 1, false, true, false},
      {30, -1, 1, false, false, false},     {19, 0, 1, true, false, false},
      {30026, 0, 1, false, false, false},   {30001, -1, 1, true, false, false},
      {0, -1, 1, false, false, false},      {-5, -1, 1, false, false, false},
      {100007, 4, 1, false, false, false},  {300001, 6, 1, false, false, false},
      {100000, -1, 1, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    const KxmEnumAttributeType zType(k.type);
    EXPECT_EQ(zType.GetYrf2DataLenBase(), k.dataLenBase);
    EXPECT_EQ(zType.GetYrf2PropertyRightCutFlag(), k.rightCut);
    EXPECT_EQ(zType.HasMeaningIndependently(), k.meaning);
    EXPECT_EQ(zType.IsHiddenAttribute(), k.hidden);
    EXPECT_EQ(zType.IsKeep1LineLengthOfAttributeProperty(), k.keepLength);
  }
}

TEST(KxmAttributeYrf2PropertyUtil, LinesOf80BytesBecomePiecesJoinedByLineFeeds) {
  // 170 bytes: two full lines with trailing blanks and a line feed inside, then 10 bytes.
  const std::string strLine1 = std::string(70, 'a') + "\nb" + std::string(8, ' ');
  const std::string strLine2 = std::string(75, 'c') + std::string(5, ' ');
  const std::string strLine3 = "dddddddd  ";
  const KxuString strMemory =
      KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(KxuString(strLine1 + strLine2 + strLine3, 0), 0);
  EXPECT_EQ(strMemory.GetUTF8String(),
            std::string(70, 'a') + " b\n" + std::string(75, 'c') + "\n" + "dddddddd");
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(KxuString("", 0), 0).GetUTF8String(), "");
  EXPECT_EQ(KxuString::GetDefaultEncoding(), 0) << "the default encoding is put back";

  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(KxuString("a\nb  \n  ", 1), 1).GetUTF8String(),
            "a b");
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(KxuString("a\nb  ", 1), 7).GetUTF8String(),
            "a\nb  ");
}

TEST(KxmAttributeYrf2PropertyUtil, PiecesBecomeOneLinePaddedTo80Bytes) {
  struct Case {
    const char* text;
    bool pad;
    std::string expected;
  };
  const Case cases[] = {
      {"ab\nc", true, "ab" + std::string(78, ' ') + "c" + std::string(79, ' ')},
      {"ab\nc", false, "abc"},
      {"ab\n", true, "ab" + std::string(78, ' ')},
      {"\n", true, std::string(80, ' ')},
      {"", true, ""},
      {"x\n\ny", false, "xy"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(KxuString(k.text, 1), k.pad).GetUTF8String(),
              k.expected);
  }
  const std::string strLong(100, 'z');
  EXPECT_EQ(KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(KxuString(strLong, 1), true).GetUTF8String(), strLong)
      << "a piece of 80 bytes or more is not padded";
}

}  // namespace KxmVersion_test
