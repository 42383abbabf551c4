// Narrow text together with the code of its encoding (0 ANSI code page, 1 UTF-8),
// compared and handed out in whichever encoding the receiver wants.
#pragma once

#include <cstdint>
#include <string>

namespace kfc {

/// Encoding codes. Other values are not refused; each operation says what it
/// does with them.
constexpr int32_t kKxuEncodingAcp = 0;
constexpr int32_t kKxuEncodingUTF8 = 1;

/// A byte string and the code of the encoding it is in; the bytes are never
/// checked against that encoding. Not to be shared between threads while
/// GetString may convert it.
class KxuString {
 public:
  /// Copies of the text and the code, unchanged. A null text is empty.
  KxuString(const std::string& strText, int32_t iEncoding);
  KxuString(const char* acText, int32_t iEncoding);
  KxuString(const KxuString& other) = default;
  KxuString(KxuString&& other) noexcept = default;
  KxuString& operator=(const KxuString& other) = default;
  KxuString& operator=(KxuString&& other) noexcept = default;
  /// Takes the text (null: empty) in the current default encoding.
  KxuString& operator=(const char* acText);
  virtual ~KxuString();

  /// The text in the default encoding. When the held code differs, the text is
  /// converted in place and takes the default code (unchanged when the
  /// conversion throws); a later call with the same default finds it converted.
  std::string& GetString();
  /// The text in the ANSI code page (a copy unless the code is 1).
  std::string GetAcpString() const;
  /// The text in UTF-8 (a copy unless the code is 0).
  std::string GetUTF8String() const;
  /// True when every byte before the first zero is printable ASCII (0x20 to
  /// 0x7E). Throws KxuRuntimeError "!empty()" for an empty text.
  bool IsPrintableCharactersString() const;

  /// Same code: same bytes. Different codes: same UTF-8 forms.
  bool operator==(const KxuString& other) const;
  /// Compares with KxuString(acText, default encoding).
  bool operator==(const char* acText) const;
  /// Byte-wise order (bytes unsigned, a prefix first) of the held texts, or of
  /// their UTF-8 forms when the codes differ. The order of maps keyed by KxuString.
  bool operator<(const KxuString& other) const;

  /// The process-wide default encoding, 0 at start. It is one value for all
  /// threads: switch it only while no other thread converts text, never inside
  /// a parallel region, and put the old value back on every exit.
  static int32_t GetDefaultEncoding();
  static void SetDefaultEncoding(int32_t iEncoding);

 private:
  // The converters choose their path by the held code.
  friend class KxuK2A;
  friend class KxuK2W;

  int32_t m_iEncoding;
  std::string m_strText;
};

}  // namespace kfc
