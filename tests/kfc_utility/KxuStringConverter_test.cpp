// The converters: the caller's own pointer when nothing converts, their buffer
// otherwise.
#include "kfc_utility/KxuStringConverter.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_utility/KxuScopedEncoding.h"

namespace KxuStringConverter_test {

using kfc::kKxuEncodingAcp;
using kfc::kKxuEncodingUTF8;

constexpr const char* kText = "caf\xC3\xA9";
constexpr const char16_t* kWide = u"caf\u00E9";

TEST(KxuStringConverter, NewConverterAndNullTextGiveNull) {
  kfc::KxuA2K a2k;
  kfc::KxuK2A k2a;
  kfc::KxuK2W k2w;
  kfc::KxuW2K w2k;
  EXPECT_EQ(static_cast<const char*>(a2k), nullptr);
  EXPECT_EQ(static_cast<const char*>(k2a), nullptr);
  EXPECT_EQ(static_cast<const char16_t*>(k2w), nullptr);
  EXPECT_EQ(static_cast<const char*>(w2k), nullptr);
  for (const int32_t encoding : {kKxuEncodingAcp, kKxuEncodingUTF8}) {
    SCOPED_TRACE(encoding);
    const kxu_test::ScopedDefaultEncoding scoped(encoding);
    a2k.SetValue(nullptr);
    k2a.SetValue(static_cast<const char*>(nullptr));
    k2w.SetValue(static_cast<const char*>(nullptr));
    w2k.SetValue(nullptr);
    EXPECT_EQ(static_cast<const char*>(a2k), nullptr);
    EXPECT_EQ(static_cast<const char*>(k2a), nullptr);
    EXPECT_EQ(static_cast<const char16_t*>(k2w), nullptr);
    EXPECT_EQ(static_cast<const char*>(w2k), nullptr);
  }
}

TEST(KxuStringConverter, AnsiDefaultHandsBackTheCallersText) {
  const kxu_test::ScopedDefaultEncoding acp(kKxuEncodingAcp);
  const kfc::KxuA2K a2k(kText);
  const kfc::KxuK2A k2a(kText);
  EXPECT_EQ(static_cast<const char*>(a2k), kText);
  EXPECT_EQ(static_cast<const char*>(k2a), kText);

  kfc::KxuString acpString(kText, kKxuEncodingAcp);
  const kfc::KxuK2A fromAcp(acpString);
  EXPECT_EQ(static_cast<const char*>(fromAcp), acpString.GetString().c_str());

  kfc::KxuString utf8String("\x80", kKxuEncodingUTF8);
  const kfc::KxuK2A fromUtf8(utf8String);
  EXPECT_STREQ(fromUtf8, "\xEF\xBF\xBD");
}

TEST(KxuStringConverter, Utf8DefaultConvertsIntoTheBuffer) {
  const kxu_test::ScopedDefaultEncoding utf8(kKxuEncodingUTF8);
  const std::string invalid = "a\xFF";
  const kfc::KxuA2K a2k(invalid.c_str());
  const kfc::KxuK2A k2a(invalid.c_str());
  EXPECT_NE(static_cast<const char*>(a2k), invalid.c_str());
  EXPECT_STREQ(a2k, "a\xEF\xBF\xBD");
  EXPECT_STREQ(k2a, "a\xEF\xBF\xBD");
}

TEST(KxuStringConverter, WideRoundTripInEitherDefault) {
  for (const int32_t encoding : {kKxuEncodingAcp, kKxuEncodingUTF8}) {
    SCOPED_TRACE(encoding);
    const kxu_test::ScopedDefaultEncoding scoped(encoding);
    const kfc::KxuK2W k2w(kText);
    EXPECT_EQ(std::u16string(k2w), kWide);
    const kfc::KxuW2K w2k(static_cast<const char16_t*>(k2w));
    EXPECT_STREQ(w2k, kText);
    for (const int32_t code : {kKxuEncodingAcp, kKxuEncodingUTF8}) {
      const kfc::KxuK2W fromString(kfc::KxuString(kText, code));
      EXPECT_EQ(std::u16string(fromString), kWide);
    }
  }
}

}  // namespace KxuStringConverter_test
