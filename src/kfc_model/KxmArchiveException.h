// The exception that the binary object archive throws for an archive it cannot
// read or write, with the cause and the archive's file name, and its throw function.
#pragma once

#include <cstdint>
#include <string>

#include "kfc_utility/KxuException.h"

namespace kfc {

/// Its message is the base class's; the cause's name comes from GetCauseText.
class KxmArchiveException : public KxuException {
 public:
  enum Cause : int32_t {
    none = 0,
    generic = 1,
    readOnly = 2,
    endOfFile = 3,
    writeOnly = 4,
    badIndex = 5,
    badClass = 6,
    badSchema = 7,
  };

  /// A new serial number; null texts are kept as empty ones. Logs nothing.
  KxmArchiveException(int32_t cause, const char* acName, const char* acSecondText);
  /// Keeps the serial number of other.
  KxmArchiveException(const KxmArchiveException& other) = default;
  ~KxmArchiveException() override;

  int32_t GetCause() const { return m_iCause; }
  const std::string& GetName() const { return m_strName; }
  const std::string& GetSecondText() const { return m_strSecondText; }

  /// The cause's name ("badSchema"), "unknown" outside the table.
  static const char* GetCauseText(int32_t cause);

 private:
  int32_t m_iCause;
  std::string m_strName;
  std::string m_strSecondText;
};

class KxmArchiveBase;

/// Logs the cause's name (and the archive's file path when it has one) under
/// "KfxThrowArchiveException", then throws KxmArchiveException(cause, path, "").
[[noreturn]] void KfxThrowArchiveException(int32_t iCause, const KxmArchiveBase& ar);

}  // namespace kfc
