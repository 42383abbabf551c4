// Lexical casts between numbers and text: exact one-value parsing, failures and
// their log lines, and independence from the process locale.
#include "kfc_utility/KxuGlobalFuncs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "kfc_utility/KxuCommaLocale.h"
#include "kfc_utility/KxuLogCapture.h"

namespace KfxLexicalCast_test {

using kxu_test::Comment;
using kxu_test::LogCapture;

// Every conversion is run twice: under the default locale and under a comma one.
void CheckWritesAndReads() {
  EXPECT_EQ(kfc::KfxLexicalCast<std::string>(int64_t{-1}), "-1");
  EXPECT_EQ(kfc::KfxLexicalCast<std::string>(std::numeric_limits<uint64_t>::max()),
            "18446744073709551615");
  EXPECT_EQ(kfc::KfxLexicalCast<std::string>(1234567L), "1234567");
  EXPECT_EQ(kfc::KfxLexicalCast<std::string>(0.5), "0.5");
  EXPECT_EQ(kfc::KfxLexicalCast<std::string>(std::string("text")), "text");

  EXPECT_EQ(kfc::KfxLexicalCast<uint64_t>(std::string("18446744073709551615")),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(kfc::KfxLexicalCast<uint64_t>(" 42"), 42u);
  EXPECT_EQ(kfc::KfxLexicalCast<long>("-7\t"), -7L);
  EXPECT_EQ(kfc::KfxLexicalCast<long>("1234567"), 1234567L);
  EXPECT_DOUBLE_EQ(kfc::KfxLexicalCast<double>("\n2.5e-3 "), 2.5e-3);
  EXPECT_DOUBLE_EQ(kfc::KfxLexicalCast<double>("1.5"), 1.5);
  EXPECT_EQ(kfc::KfxLexicalCast<uint64_t>(uint64_t{77}), 77u);
}

TEST(KfxLexicalCast, WritesAndReadsNumbers) { CheckWritesAndReads(); }

TEST(KfxLexicalCast, IgnoresADecimalCommaLocale) {
  const kxu_test::CommaLocale comma;
  CheckWritesAndReads();
  EXPECT_THROW(kfc::KfxLexicalCast<double>("1,5"), kfc::KxuRuntimeError);
  EXPECT_THROW(kfc::KfxLexicalCast<long>("1.234"), kfc::KxuRuntimeError);
}

TEST(KfxLexicalCast, IgnoresADecimalCommaCLocale) {
  const kxu_test::CommaLocale comma;
  if (!comma.CLocaleSet()) GTEST_SKIP() << "no C locale with a decimal comma";
  CheckWritesAndReads();
}

TEST(KfxLexicalCast, RejectsTextThatIsNotExactlyOneValue) {
  struct Case {
    const char* what;
    const char* text;
    bool (*convert)(const char*);
  };
  const auto toU64 = [](const char* t) { return kfc::KfxLexicalCast<uint64_t>(t) != 1; };
  const auto toLong = [](const char* t) { return kfc::KfxLexicalCast<long>(t) != 1; };
  const auto toDouble = [](const char* t) { return kfc::KfxLexicalCast<double>(t) != 1; };
  const Case cases[] = {
      {"blanks only", "  ", toLong},
      {"two numbers", "1 2", toLong},
      {"trailing garbage", "12abc", toLong},
      {"no digits", "abc", toDouble},
      {"unsigned overflow", "18446744073709551616", toU64},
      {"negative to unsigned", "-1", toU64},
      {"negative to unsigned after blanks", " -5", toU64},
      {"long overflow", "99999999999999999999", toLong},
      {"double overflow", "1e400", toDouble},
      {"decimal comma", "1,5", toDouble},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_THROW(k.convert(k.text), kfc::KxuRuntimeError);
  }
}

TEST(KfxLexicalCast, FailuresLogTheConditionThenTheBoundary) {
  struct Case {
    const char* what;
    void (*convert)();
    const char* condition;
    const char* path;
    int32_t line;
  };
  const Case cases[] = {
      {"empty text", [] { kfc::KfxLexicalCast<long>(""); }, "!strValue.empty()",
       "src/kfc_utility/KxuGlobalFuncs", 52},
      {"two numbers", [] { kfc::KfxLexicalCast<long>("1 2"); }, "!!iss && iss.eof()",
       "src/kfc_utility/KxuLexicalCastUtil", 40},
      {"unwritable text", [] { kfc::KfxLexicalCast<long>(static_cast<const char*>(nullptr)); },
       "!!oss", "src/kfc_utility/KxuLexicalCastUtil", 28},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const LogCapture log;
    EXPECT_THROW(k.convert(), kfc::KxuRuntimeError);
    const auto entries = LogCapture::Take();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "KxuRuntimeError");
    EXPECT_EQ(entries[0].comment, Comment(k.condition, k.path, k.line));
    EXPECT_EQ(entries[1].name, "KfxLexicalCast");
    EXPECT_EQ(entries[1].comment,
              Comment("KxuException", "src/kfc_utility/KxuGlobalFuncs", 55));
    EXPECT_EQ(entries[1].code, entries[0].code);
  }
}

}  // namespace KfxLexicalCast_test
