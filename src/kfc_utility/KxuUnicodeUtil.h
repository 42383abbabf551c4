// Conversions of narrow text (ANSI code page or UTF-8) through UTF-16, and the
// shape test of UTF-8 byte sequences.
#pragma once

#include <string>

namespace kfc {

/// All conversions read their source up to its first zero unit, so text after
/// an embedded zero is lost. Input that is not valid in its encoding is not
/// refused: it converts to U+FFFD. Each function is a rethrowing boundary
/// under its full name.
class KxuUnicodeUtil {
 public:
  KxuUnicodeUtil() = delete;

  static std::u16string ConvertStringAcpIntoUCS2(const std::string& strAcp);
  static std::u16string ConvertStringUTF8IntoUCS2(const std::string& strUTF8);
  /// A null source gives an empty text.
  static std::string ConvertStringUCS2IntoAcp(const char16_t* pwcUCS2);
  /// A null source gives an empty text.
  static std::string ConvertStringUCS2IntoUTF8(const char16_t* pwcUCS2);
  static std::string KutConvertStringAcpToUTF8(const std::string& strAcp);
  static std::string KutConvertStringUTF8ToAcp(const std::string& strUTF8);

  /// True when the bytes up to the first zero have the shape of UTF-8
  /// sequences of 1 to 6 bytes. Overlong forms, surrogates and values above
  /// U+10FFFF pass: only the shape is tested.
  static bool IsProcessableAsUTF8String(const std::string& strText);
};

}  // namespace kfc
