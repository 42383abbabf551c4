// UTF-8 <-> UTF-16 conversion: round trips, and U+FFFD for every kind of bad input.
#include "platform/pf_CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace pf_CodePage_test {

constexpr char16_t kBad = u'\uFFFD';

TEST(pfCodePage, TheAnsiCodePageIsUtf8) { EXPECT_EQ(pfGetAcp(), kPfCodePageUtf8); }

TEST(pfCodePage, ValidTextRoundTrips) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"empty", "", u""},
      {"ascii", "Part-1 ~", u"Part-1 ~"},
      {"two-byte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
      {"four-byte, a surrogate pair", "\xF0\x9D\x84\x9E", u"\U0001D11E"},
      {"edges of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       u"\u007F\u07FF\uFFFF\U0010FFFF"},
      {"embedded zero kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(pfUtf8ToUtf16(k.utf8), k.utf16);
    EXPECT_EQ(pfUtf16ToUtf8(k.utf16), k.utf8);
  }
}

TEST(pfCodePage, BadUtf8BecomesOneReplacementPerIllFormedPiece) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const std::u16string bad(1, kBad);
  const Case cases[] = {
      {"lone continuation byte", "\x80", bad},
      {"continuation bytes after a whole character", "a\xBF\xBF" "b", u"a" + bad + bad + u"b"},
      {"sequence cut by an ascii byte", "\xE2\x82" "a", bad + u"a"},
      {"lead byte at the very end", "ab\xE2", u"ab" + bad},
      {"four-byte lead at the very end", "\xF0\x9D\x84", bad},
      {"two lead bytes", "\xC3\xC3\xA9", bad + u"\u00E9"},
      {"overlong two-byte zero", "\xC0\x80", bad + bad},
      {"overlong three-byte", "\xE0\x80\xAF", bad + bad + bad},
      {"overlong four-byte", "\xF0\x80\x80\xAF", bad + bad + bad + bad},
      {"encoded surrogate", "\xED\xA0\x80", bad + bad + bad},
      {"above U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
      {"bytes that never occur", "\xFE\xFF\xF8\x88\x80\x80\x80", std::u16string(7, kBad)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(pfUtf8ToUtf16(k.utf8), k.utf16);
  }
}

TEST(pfCodePage, LoneSurrogatesBecomeReplacement) {
  struct Case {
    const char* what;
    std::u16string utf16;
    std::string utf8;
  };
  const std::string bad = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"high at the end", std::u16string(u"a") + char16_t(0xD834), "a" + bad},
      {"low alone", std::u16string(1, char16_t(0xDD1E)) + u"b", bad + "b"},
      {"high before a non-surrogate", std::u16string(1, char16_t(0xD834)) + u"c", bad + "c"},
      {"pair in the wrong order", std::u16string{char16_t(0xDD1E), char16_t(0xD834)}, bad + bad},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(pfUtf16ToUtf8(k.utf16), k.utf8);
  }
}

// Every one- and two-byte input: the result is valid UTF-16 whose UTF-8 form
// converts back to itself, so nothing bad survives a conversion.
TEST(pfCodePage, EveryShortInputGivesValidText) {
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      std::string in(1, static_cast<char>(a));
      if (b >= 0) in.push_back(static_cast<char>(b));
      const std::u16string once = pfUtf8ToUtf16(in);
      ASSERT_LE(once.size(), in.size()) << a << ' ' << b;
      const std::string utf8 = pfUtf16ToUtf8(once);
      ASSERT_EQ(pfUtf8ToUtf16(utf8), once) << a << ' ' << b;
      if (a < 0x80 && b < 0x80) {
        ASSERT_EQ(utf8, in);
      }
    }
  }
}

}  // namespace pf_CodePage_test
