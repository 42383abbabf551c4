#include "zuk_utility/ax_CopyMbcsString.h"

#include <gtest/gtest.h>

#include <string>

namespace ax_CopyMbcsString_test {

TEST(ax_CopyMbcsString, CutsAtCharacterBoundaries) {
  struct Case {
    const char* what;
    const char* input;
    int32_t size;
    const char* expected;
  };
  // "\xC3\xA9" is a two-byte character, "\xE2\x82\xAC" a three-byte one.
  const Case cases[] = {
      {"shorter than the buffer", "abcdef", 7, "abcdef"},
      {"one too long", "abcdef", 6, "abcde"},
      {"cut", "abcdef", 4, "abc"},
      {"only the terminator", "abcdef", 1, ""},
      {"empty text", "", 1, ""},
      {"two-byte character needs the terminator's byte", "ab\xC3\xA9", 4, "ab"},
      {"two-byte character fits", "ab\xC3\xA9", 5, "ab\xC3\xA9"},
      {"three-byte character whose last byte is cut", "a\xE2\x82\xAC" "b", 4, "a"},
      {"three-byte character ends before the terminator", "a\xE2\x82\xAC" "b", 5,
       "a\xE2\x82\xAC"},
      {"lead byte at the cut", "ab\xE2\x82\xAC", 3, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(ax_CopyMbcsString(c.input, c.size, buffer), 0);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(buffer[c.size], '#') << "nothing written past the buffer";
  }
}

TEST(ax_CopyMbcsString, RefusesBadArguments) {
  char buffer[4] = "xyz";
  EXPECT_EQ(ax_CopyMbcsString(nullptr, 4, buffer), 1);
  EXPECT_EQ(ax_CopyMbcsString("a", 4, nullptr), 2);
  EXPECT_EQ(ax_CopyMbcsString("a", 0, buffer), 3);
  EXPECT_EQ(ax_CopyMbcsString("a", -1, buffer), 3);
  EXPECT_STREQ(buffer, "xyz");
}

TEST(ax_StrRightCut, CutsAtTheLimitOrTrailingBlanks) {
  struct Case {
    const char* what;
    const char* input;
    int32_t lMax;
    int status;
    const char* expected;
  };
  const Case cases[] = {
      {"trailing blanks go", "abc  \t", 10, 0, "abc"},
      {"cut at the limit", "abcdef", 3, 0, "abc"},
      {"a character that does not end within the limit goes whole", "ab\xC3\xA9", 3, 0, "ab"},
      {"no limit: refused, unchanged", "abc  ", 0, 1, "abc  "},
      {"negative limit: refused, unchanged", "abc", -4, 1, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string strText = c.input;
    EXPECT_EQ(ax_StrRightCut(c.lMax, strText.data()), c.status);
    EXPECT_STREQ(strText.c_str(), c.expected);
  }
  EXPECT_EQ(ax_StrRightCut(5, nullptr), 99);
}

}  // namespace ax_CopyMbcsString_test
