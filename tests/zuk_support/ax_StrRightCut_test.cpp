#include "zuk_support/ax_StrRightCut.h"

#include <gtest/gtest.h>

#include <string>

namespace ax_StrRightCut_test {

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

}  // namespace ax_StrRightCut_test
