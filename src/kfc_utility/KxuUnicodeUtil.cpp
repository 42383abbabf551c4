// Text conversions over the platform's code-page layer. The ANSI code page is
// UTF-8 there, so a round trip through UTF-16 only replaces invalid bytes.
#include "kfc_utility/KxuUnicodeUtil.h"

#include <string_view>

#include "kfc_utility/KxuException.h"
#include "platform/pf_CodePage.h"

namespace KxuUnicodeUtil_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuUnicodeUtil";

// The source up to its first zero, as the system converters read it.
std::string_view st_UpToZero(const std::string& text) { return std::string_view(text.c_str()); }

std::u16string_view st_UpToZero(const char16_t* text) {
  return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

// Length of the UTF-8 sequence that lead byte b starts; 0 when b cannot lead.
int st_SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if (b < 0xC0) return 0;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  if (b < 0xF8) return 4;
  if (b < 0xFC) return 5;
  if (b < 0xFE) return 6;
  return 0;
}

bool st_IsContinuationByte(unsigned char b) { return b >= 0x80 && b <= 0xBF; }
}  // namespace KxuUnicodeUtil_cpp

namespace kfc {

std::u16string KxuUnicodeUtil::ConvertStringAcpIntoUCS2(const std::string& strAcp) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    return pfUtf8ToUtf16(st_UpToZero(strAcp));
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::ConvertStringAcpIntoUCS2", kSrc)
}

std::u16string KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(const std::string& strUTF8) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    return pfUtf8ToUtf16(st_UpToZero(strUTF8));
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::ConvertStringUTF8IntoUCS2", kSrc)
}

std::string KxuUnicodeUtil::ConvertStringUCS2IntoAcp(const char16_t* pwcUCS2) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    // Every character has a UTF-8 form, so the "_" that stands for a character
    // missing from a legacy code page is never needed.
    return pfUtf16ToUtf8(st_UpToZero(pwcUCS2));
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::ConvertStringUCS2IntoAcp", kSrc)
}

std::string KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(const char16_t* pwcUCS2) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    return pfUtf16ToUtf8(st_UpToZero(pwcUCS2));
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::ConvertStringUCS2IntoUTF8", kSrc)
}

std::string KxuUnicodeUtil::KutConvertStringAcpToUTF8(const std::string& strAcp) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    return ConvertStringUCS2IntoUTF8(ConvertStringAcpIntoUCS2(strAcp).c_str());
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::KutConvertStringAcpToUTF8", kSrc)
}

std::string KxuUnicodeUtil::KutConvertStringUTF8ToAcp(const std::string& strUTF8) {
  using namespace KxuUnicodeUtil_cpp;
  try {
    return ConvertStringUCS2IntoAcp(ConvertStringUTF8IntoUCS2(strUTF8).c_str());
  }
  KXU_CATCH_RETHROW("KxuUnicodeUtil::KutConvertStringUTF8ToAcp", kSrc)
}

bool KxuUnicodeUtil::IsProcessableAsUTF8String(const std::string& strText) {
  using namespace KxuUnicodeUtil_cpp;
  const char* p = strText.c_str();
  while (*p != '\0') {
    const int length = st_SequenceLength(static_cast<unsigned char>(*p));
    if (length == 0) return false;
    ++p;
    for (int k = 1; k < length; ++k, ++p) {
      // The terminating zero is not a continuation byte, so this never reads past it.
      if (!st_IsContinuationByte(static_cast<unsigned char>(*p))) return false;
    }
  }
  return true;
}

}  // namespace kfc
