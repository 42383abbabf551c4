// Locale-safe standard functions: numbers with a point under a comma locale,
// saturated integers, bounded formatting, and the text and file functions.
#include "kfc_utility/KxuStandardCFuncs.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuScopedEncoding.h"
#include "kfc_utility/KxuString.h"
#include "support/CommaCLocale.h"

namespace KxuStandardCFuncs_test {

using kfc::kKxuEncodingAcp;
using kfc::kKxuEncodingUTF8;

std::string UserFormat(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

TEST(kfx_numbers, UseAPointUnderACommaLocaleAndLeaveItInForce) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  char text[64];
  EXPECT_EQ(kfx_sprintf(text, "%g %.2f", 1.5, -0.25), 9);
  EXPECT_STREQ(text, "1.5 -0.25");
  EXPECT_EQ(kfx_snprintf(text, sizeof text, "%.17G", 0.1), 19);
  EXPECT_STREQ(text, "0.10000000000000001");
  EXPECT_EQ(kfx_atof("2.25"), 2.25);

  char* end = nullptr;
  const char* const parsed = "3.75;";
  EXPECT_EQ(kfx_strtod(parsed, &end), 3.75);
  EXPECT_EQ(end, parsed + 4);

  double d = 0;
  long l = 0;
  EXPECT_EQ(kfx_sscanf2("6.5 -12", "%lf %ld", &d, &l), 2);
  EXPECT_EQ(d, 6.5);
  EXPECT_EQ(l, -12);

  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(kfx_fprintf(file, "%25.16E", 1.5), 25);
  std::rewind(file);
  char back[32] = {};
  ASSERT_NE(std::fgets(back, sizeof back, file), nullptr);
  EXPECT_STREQ(back, "   1.5000000000000000E+00");
  std::fclose(file);

  EXPECT_EQ(UserFormat(1.5), "1,5") << "the user's locale is in force after each call";
}

TEST(kfx_numbers, ScansForwardEveryPointer) {
  int32_t a[17] = {};
  EXPECT_EQ(kfx_sscanf1("7", "%d", &a[0]), 1);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(kfx_sscanf17("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",
                         "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", &a[0], &a[1],
                         &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9], &a[10], &a[11],
                         &a[12], &a[13], &a[14], &a[15], &a[16]),
            17);
  for (int32_t i = 0; i < 17; ++i) EXPECT_EQ(a[i], i + 1);
  EXPECT_EQ(kfx_sscanf3("4 x", "%d %d %d", &a[0], &a[1], &a[2]), 1);
  EXPECT_EQ(kfx_sscanf1("", "%d", &a[0]), EOF);
  EXPECT_EQ(kfx_sscanf1(nullptr, "%d", &a[0]), EOF);
}

TEST(kfx_numbers, IntegersReadAsTheirLeadingNumberAndSaturate) {
  struct Case {
    const char* what;
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"plain", "42", 42},
      {"blanks, sign and trailing text", "  -7x", -7},
      {"not a number", "abc", 0},
      {"empty", "", 0},
      {"null", nullptr, 0},
      {"above the 32-bit range", "99999999999", INT32_MAX},
      {"below the 32-bit range", "-99999999999", INT32_MIN},
      {"decimal only", "0x10", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(KxuStdAtoi(k.text), k.value);
    EXPECT_EQ(kfx_atol(k.text), k.value);
  }
  EXPECT_EQ(kfx_atoi64("-9000000000"), -9000000000LL);
  EXPECT_EQ(kfx_atoi64("99999999999999999999"), INT64_MAX);
  EXPECT_EQ(kfx_atof(nullptr), 0.0);
}

TEST(kfx_numbers, StrtolAndStrtoulKeepTo32Bits) {
  char* end = nullptr;
  const char* const hex = "ff!";
  EXPECT_EQ(kfx_strtol(hex, &end, 16), 255);
  EXPECT_EQ(end, hex + 2);
  errno = 0;
  EXPECT_EQ(kfx_strtol("4294967296", nullptr, 10), INT32_MAX);
  EXPECT_EQ(errno, ERANGE);

  struct Case {
    const char* what;
    const char* text;
    uint32_t value;
    bool range;
  };
  const Case cases[] = {
      {"largest", "4294967295", 0xFFFFFFFFu, false},
      {"one above", "4294967296", 0xFFFFFFFFu, true},
      {"minus one wraps", "-1", 0xFFFFFFFFu, false},
      {"minus largest", " -4294967295", 1u, false},
      {"minus one above", "-4294967296", 0xFFFFFFFFu, true},
      {"far above 64 bits", "-99999999999999999999999", 0xFFFFFFFFu, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    errno = 0;
    EXPECT_EQ(kfx_strtoul(k.text, nullptr, 10), k.value);
    EXPECT_EQ(errno == ERANGE, k.range);
  }
  char dummy = 0;
  end = &dummy;
  EXPECT_EQ(kfx_strtoul(nullptr, &end, 10), 0u);
  EXPECT_EQ(end, nullptr);
}

TEST(kfx_sprintf, ArrayFormIsBoundedByTheArray) {
  char small[8];
  EXPECT_EQ(kfx_sprintf(small, "%s", "1234567"), 7);
  EXPECT_STREQ(small, "1234567");
  EXPECT_EQ(kfx_sprintf(small, "%d-%s", 1234, "overflowing"), -1);
  EXPECT_STREQ(small, "1234-ov") << "cut and terminated, nothing written past the end";

  char buffer[16];
  char* const pointer = buffer;
  EXPECT_EQ(kfx_sprintf(pointer, "%ld", 12L), 2);
  EXPECT_STREQ(buffer, "12");
  EXPECT_EQ(kfx_snprintf(buffer, 3, "%d", 12345), -1);
  EXPECT_STREQ(buffer, "12");
  EXPECT_EQ(kfx_snprintf(nullptr, 3, "%d", 1), -1);
  EXPECT_EQ(kfx_snprintf(buffer, 0, "%d", 1), -1);
}

TEST(kfx_strinc, StepsOverWholeUtf8Characters) {
  for (const int32_t encoding : {kKxuEncodingAcp, kKxuEncodingUTF8}) {
    SCOPED_TRACE(encoding);
    const kxu_test::ScopedDefaultEncoding scoped(encoding);
    const char* const text = "a\xE2\x82\xAC" "b\xC3";  // a, euro sign, b, lead byte at the end
    EXPECT_EQ(kfx_strinc(text), text + 1);
    EXPECT_EQ(kfx_strinc(text + 1), text + 4);
    EXPECT_EQ(kfx_strinc(text + 5), text + 6) << "stops at the terminating zero";
    EXPECT_EQ(kfx_strinc(text + 2), text + 4) << "from a continuation byte to the next lead";
  }
}

TEST(kfx_strinc, NullAndUnknownEncodingAreLoggedAndFlushed) {
  const kxu_test::LogCapture log;
  EXPECT_EQ(kfx_strinc(static_cast<const char*>(nullptr)), nullptr);
  int32_t count = -1;
  erGetNumEntry(&count);
  EXPECT_EQ(count, 0) << "the stack was printed and cleared";

  const kxu_test::ScopedDefaultEncoding odd(5);
  const char* const text = "\xC3\xA9";
  EXPECT_EQ(kfx_strinc(text), text + 1);
}

TEST(kfx_strchr, OnlyAsciiCodesAreFound) {
  const char* const text = "a=\xC3\xA9=b";
  for (const int32_t encoding : {kKxuEncodingAcp, kKxuEncodingUTF8}) {
    SCOPED_TRACE(encoding);
    const kxu_test::ScopedDefaultEncoding scoped(encoding);
    EXPECT_EQ(kfx_strchr(text, '='), text + 1);
    EXPECT_EQ(kfx_strrchr(text, '='), text + 4);
    EXPECT_EQ(kfx_strchr(text, 0xC3), nullptr) << "the byte occurs but is no character";
    EXPECT_EQ(kfx_strrchr(text, 0xA9), nullptr);
    EXPECT_EQ(kfx_strchr(text, -61), nullptr);
    EXPECT_EQ(kfx_strchr(text, '\0'), text + 6);
    EXPECT_EQ(kfx_strstr(text, "\xC3\xA9="), text + 2);
    EXPECT_EQ(kfx_strstr(text, "x"), nullptr);
  }
  EXPECT_EQ(kfx_strchr(static_cast<const char*>(nullptr), 'a'), nullptr);
  EXPECT_EQ(kfx_strstr(text, nullptr), nullptr);
  char modifiable[] = "k=v";
  char* const eq = kfx_strchr(modifiable, '=');
  ASSERT_NE(eq, nullptr);
  *eq = '\0';
  EXPECT_STREQ(modifiable, "k");
}

TEST(kfx_GetAcpStringLength, CountsTheBytesOfTheAnsiForm) {
  const kxu_test::ScopedDefaultEncoding utf8(kKxuEncodingUTF8);
  EXPECT_EQ(kfx_GetAcpStringLength("\xC3\xA9x"), 3u);
  EXPECT_EQ(kfx_GetAcpStringLength("\xFF"), 3u) << "an invalid byte becomes U+FFFD";
  EXPECT_EQ(kfx_GetAcpStringLength(""), 0u);
  EXPECT_EQ(kfx_GetAcpStringLength(nullptr), 0u);
}

TEST(kfx_fopen, NullArgumentsAreLoggedAndGiveFailureValues) {
  const kxu_test::LogCapture log;
  EXPECT_EQ(kfx_fopen(nullptr, "r"), nullptr);
  auto entries = kxu_test::LogCapture::Take();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].comment.rfind("acFileName != NULL,[src/kfc_utility/KxuStandardCFuncs]", 0),
            0u);
  EXPECT_EQ(entries[1].name, "kfx_fopen");

  EXPECT_EQ(kfx_fopen("x", nullptr), nullptr);
  entries = kxu_test::LogCapture::Take();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].comment.rfind("acMode != NULL,", 0), 0u);

  EXPECT_EQ(kfx_remove(nullptr), -1);
  entries = kxu_test::LogCapture::Take();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].name, "kfx_remove");
  EXPECT_EQ(kfx_fclose(nullptr), EOF);
}

TEST(kfx_fopen, OpensWritesAndRemovesANonAsciiName) {
  const kxu_test::LogCapture log;
  const std::string missing = test::TempPath("kfx_fopen_missing");
  EXPECT_EQ(kfx_fopen(missing.c_str(), "r"), nullptr);
  EXPECT_TRUE(kxu_test::LogCapture::Take().empty()) << "a failing fopen is not logged";

  const kxu_test::ScopedDefaultEncoding utf8(kKxuEncodingUTF8);
  const std::string name = test::TempPath("kfx_fopen_caf\xC3\xA9");
  std::FILE* const file = kfx_fopen(name.c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(kfx_fprintf(file, "%d\n", 5), 2);
  EXPECT_EQ(kfx_fclose(file), 0);
  EXPECT_EQ(test::ReadLines(name), std::vector<std::string>{"5"});
  EXPECT_EQ(kfx_remove(name.c_str()), 0);
  EXPECT_NE(kfx_remove(name.c_str()), 0);
  EXPECT_TRUE(kxu_test::LogCapture::Take().empty());
}

TEST(kfx_fopen, RefusesANameItWouldAlter) {
  // In UTF-8 the lone 0xFF would become U+FFFD: another file's name.
  const kxu_test::ScopedDefaultEncoding utf8(kKxuEncodingUTF8);
  const std::string invalid = test::TempPath("kfx_fopen_bad\xFF");
  const kxu_test::LogCapture log;
  EXPECT_EQ(kfx_fopen(invalid.c_str(), "w"), nullptr);
  EXPECT_EQ(kfx_remove(invalid.c_str()), -1);
  const auto entries = kxu_test::LogCapture::Take();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().name, "KfxThrowFileException");
  EXPECT_FALSE(std::filesystem::exists(test::TempPath("kfx_fopen_bad\xEF\xBF\xBD")));
}

}  // namespace KxuStandardCFuncs_test
