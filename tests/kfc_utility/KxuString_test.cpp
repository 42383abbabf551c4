// Text with its encoding: in-place conversion, comparison across encodings and
// the printable-text test.
#include "kfc_utility/KxuString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuScopedEncoding.h"

namespace KxuString_test {

using kfc::KxuString;
using kfc::kKxuEncodingAcp;
using kfc::kKxuEncodingUTF8;

constexpr const char* kEAcute = "\xC3\xA9";        // é, the same bytes in both encodings
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

TEST(KxuString, ConstructionKeepsBytesAndCodeAssignmentTakesTheDefault) {
  const kxu_test::ScopedDefaultEncoding utf8(kKxuEncodingUTF8);
  KxuString text(std::string("a\0b", 3), 7);  // any code is kept, bytes are not checked
  EXPECT_EQ(text, KxuString(std::string("a\0b", 3), 7));
  text = "xyz";
  EXPECT_EQ(text, KxuString("xyz", kKxuEncodingUTF8));
  EXPECT_EQ(text.GetString(), "xyz");  // code now equals the default: nothing converts
  const KxuString fromNull(static_cast<const char*>(nullptr), kKxuEncodingAcp);
  EXPECT_EQ(fromNull.GetAcpString(), "");
}

TEST(KxuString, GetStringConvertsInPlaceOnce) {
  const kxu_test::ScopedDefaultEncoding acp(kKxuEncodingAcp);
  // The invalid byte shows that a conversion really happened.
  KxuString text(std::string("x\xFF") + kEAcute, kKxuEncodingUTF8);
  const std::string expected = std::string("x") + kReplacement + kEAcute;
  std::string& first = text.GetString();
  EXPECT_EQ(first, expected);
  EXPECT_EQ(&text.GetString(), &first);
  EXPECT_EQ(text.GetString(), expected);
  EXPECT_EQ(text, KxuString(expected, kKxuEncodingAcp)) << "code is 0 afterwards";
}

TEST(KxuString, AcpAndUtf8FormsOfTheSameText) {
  const KxuString utf8(kEAcute, kKxuEncodingUTF8);
  const KxuString acp(kEAcute, kKxuEncodingAcp);
  // The ANSI code page is UTF-8 here, so no letter is missing from it.
  EXPECT_EQ(utf8.GetAcpString(), kEAcute);
  EXPECT_EQ(acp.GetUTF8String(), kEAcute);
  // Only a conversion touches invalid bytes; a copy keeps them.
  EXPECT_EQ(KxuString("\x80", kKxuEncodingAcp).GetAcpString(), "\x80");
  EXPECT_EQ(KxuString("\x80", kKxuEncodingAcp).GetUTF8String(), kReplacement);
  EXPECT_EQ(KxuString("\x80", kKxuEncodingUTF8).GetAcpString(), kReplacement);
  EXPECT_EQ(KxuString("", kKxuEncodingUTF8).GetAcpString(), "");
}

TEST(KxuString, ComparesAcrossEncodingsByUtf8Form) {
  const KxuString utf8(kEAcute, kKxuEncodingUTF8);
  const KxuString acp(kEAcute, kKxuEncodingAcp);
  EXPECT_TRUE(utf8 == acp);
  EXPECT_FALSE(utf8 < acp);
  EXPECT_FALSE(acp < utf8);
  // Same code: raw bytes, so an invalid byte differs from its replacement.
  EXPECT_FALSE(KxuString("\x80", kKxuEncodingAcp) == KxuString(kReplacement, kKxuEncodingAcp));
  EXPECT_TRUE(KxuString("\x80", kKxuEncodingAcp) == KxuString(kReplacement, kKxuEncodingUTF8));

  const kxu_test::ScopedDefaultEncoding acpDefault(kKxuEncodingAcp);
  EXPECT_TRUE(utf8 == kEAcute);
  EXPECT_FALSE(utf8 == "e");
}

TEST(KxuString, OrderIsUnsignedBytewiseWithPrefixFirst) {
  struct Case {
    const char* what;
    KxuString a, b;
    bool less;
  };
  const Case cases[] = {
      {"high byte after ascii", {"z", kKxuEncodingAcp}, {kEAcute, kKxuEncodingAcp}, true},
      {"prefix first", {"ab", kKxuEncodingUTF8}, {"abc", kKxuEncodingUTF8}, true},
      {"equal is not less", {"ab", kKxuEncodingUTF8}, {"ab", kKxuEncodingUTF8}, false},
      {"mixed codes, high byte", {kEAcute, kKxuEncodingUTF8}, {"z", kKxuEncodingAcp}, false},
      {"mixed codes, prefix", {"a", kKxuEncodingAcp}, {"a\x7F", kKxuEncodingUTF8}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.a < k.b, k.less);
  }
  std::map<KxuString, int> keyed;
  keyed[KxuString(kEAcute, kKxuEncodingUTF8)] = 1;
  keyed[KxuString(kEAcute, kKxuEncodingAcp)] = 2;
  EXPECT_EQ(keyed.size(), 1u) << "one key in both encodings";
}

TEST(KxuString, IsPrintableCharactersString) {
  struct Case {
    const char* what;
    std::string text;
    bool printable;
  };
  const Case cases[] = {
      {"letters, space and tilde", "Ab z~", true},
      {"tab", "a\tb", false},
      {"byte 0x80", "a\x80", false},
      {"DEL", "\x7F", false},
      {"stops at the first zero", std::string("ab\0\x01", 4), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(KxuString(k.text, kKxuEncodingAcp).IsPrintableCharactersString(), k.printable);
  }
}

TEST(KxuString, IsPrintableCharactersStringRefusesAnEmptyText) {
  const kxu_test::LogCapture log;
  const KxuString empty("", kKxuEncodingAcp);
  int32_t serial = 0;
  try {
    (void)empty.IsPrintableCharactersString();
    ADD_FAILURE() << "no exception";
  } catch (const kfc::KxuRuntimeError& e) {
    serial = e.GetSerialNumber();
  }
  const auto entries = kxu_test::LogCapture::Take();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "KxuRuntimeError");
  EXPECT_EQ(entries[0].code, serial);
  EXPECT_EQ(entries[0].comment.rfind("!empty(),[src/kfc_utility/KxuString],[", 0), 0u);
  // The error stack keeps names to 34 bytes.
  EXPECT_EQ(entries[1].name, std::string("KxuString::IsPrintableCharactersString").substr(0, 34));
  EXPECT_EQ(entries[1].code, serial);
}

}  // namespace KxuString_test
