// Conversions through UTF-16 and the UTF-8 shape test.
#include "kfc_utility/KxuUnicodeUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace KxuUnicodeUtil_test {

using kfc::KxuUnicodeUtil;

TEST(KxuUnicodeUtil, ConversionsRoundTripAndStopAtTheFirstZero) {
  const std::string text = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9D\x84\x9E";
  const std::u16string wide = u"Gr\u00FC\u00DF \u20AC \U0001D11E";
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(text), wide);
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringAcpIntoUCS2(text), wide);
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(wide.c_str()), text);
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(wide.c_str()), text);
  EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(text), text);
  EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp(text), text);

  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(""), u"");
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(u""), "");
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(nullptr), "");
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(nullptr), "");
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(std::string("ab\0cd", 5)), u"ab");
  EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8(std::string("ab\0cd", 5)), "ab");
}

TEST(KxuUnicodeUtil, InvalidInputBecomesReplacementCharacters) {
  const std::string bad = "\xEF\xBF\xBD";
  EXPECT_EQ(KxuUnicodeUtil::KutConvertStringAcpToUTF8("a\x80" "b\xE2"), "a" + bad + "b" + bad);
  EXPECT_EQ(KxuUnicodeUtil::KutConvertStringUTF8ToAcp("\xC0\xAF"), bad + bad);
  const char16_t loneHigh[] = {u'x', char16_t(0xD800), 0};
  EXPECT_EQ(KxuUnicodeUtil::ConvertStringUCS2IntoAcp(loneHigh), "x" + bad);
}

TEST(KxuUnicodeUtil, IsProcessableAsUTF8String) {
  struct Case {
    const char* what;
    std::string text;
    bool processable;
  };
  const Case cases[] = {
      {"empty", "", true},
      {"ascii", "abc", true},
      {"single continuation byte", "\x80", false},
      {"two-byte character", "\xC3\xA9", true},
      {"lead byte alone at the end", "a\xC3", false},
      {"lead byte before ascii", "\xC3" "a", false},
      {"five-byte shape", "\xF8\x80\x80\x80\x80", true},
      {"six-byte shape", "\xFC\x80\x80\x80\x80\x80", true},
      {"overlong shape passes", "\xC0\x80", true},
      {"0xFE", "\xFE", false},
      {"0xFF", "\xFF", false},
      {"stops at the first zero", std::string("a\0\x80", 3), true},
      {"zero inside a sequence", std::string("\xE2\x82\0", 3), false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(KxuUnicodeUtil::IsProcessableAsUTF8String(k.text), k.processable);
  }
}

}  // namespace KxuUnicodeUtil_test
