// The classic-locale output string stream and its character-at-a-time buffer.
#include "kfc_utility/KxuBasicOStringStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <istream>
#include <sstream>
#include <string>

#include "kfc_utility/KxuCommaLocale.h"

namespace KxuBasicOStringStream_test {

TEST(KxuBasicOStringStream, WritesNumbersWithAPointWhateverTheLocale) {
  const kxu_test::CommaLocale comma;
  {
    // Guards the test itself: the global locale really groups and uses a comma.
    std::ostringstream plain;
    plain << 1234.5;
    ASSERT_EQ(plain.str(), "1.234,5");
  }
  kfc::KxuBasicOStringStream oss;
  oss << 1.5 << 1000000.0 << ' ' << 1234567 << ' ' << -2.25;
  EXPECT_TRUE(oss);
  EXPECT_EQ(oss.str(), "1.51e+06 1234567 -2.25");
  if (comma.CLocaleSet()) {
    char c[32];
    std::snprintf(c, sizeof c, "%.1f", 1.5);
    EXPECT_STREQ(c, "1,5");  // the C library follows the comma; the stream does not
  }
}

TEST(KxuBasicOStringStream, KeepsEveryByteWritten) {
  kfc::KxuBasicOStringStream empty;
  empty << "";
  EXPECT_TRUE(empty.str().empty());

  kfc::KxuBasicOStringStream withZero;
  withZero.write("a\0b", 3);
  EXPECT_EQ(withZero.str(), std::string("a\0b", 3));

  kfc::KxuBasicOStringStream fixed;
  fixed.precision(3);
  fixed << std::fixed << 2.0 / 3.0;
  EXPECT_EQ(fixed.str(), "0.667");
}

TEST(KxuStringBuf, ReadsBackWhatWasWrittenWithoutSignExtension) {
  kfc::KxuStringBuf buf;
  EXPECT_EQ(buf.sgetc(), std::char_traits<char>::eof());
  buf.sputc('\xFF');
  buf.sputc('A');
  EXPECT_EQ(buf.sgetc(), 255);
  EXPECT_EQ(buf.sgetc(), 255);  // underflow does not move on
  EXPECT_EQ(buf.sbumpc(), 255);
  EXPECT_EQ(buf.sbumpc(), 'A');
  EXPECT_EQ(buf.sbumpc(), std::char_traits<char>::eof());
  EXPECT_EQ(buf.str(), "\xFF" "A");

  kfc::KxuStringBuf source;
  std::ostream out(&source);
  out << "7 8";
  std::istream in(&source);
  int a = 0;
  int b = 0;
  in >> a >> b;
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
}

}  // namespace KxuBasicOStringStream_test
