// Output string stream that formats in the classic "C" locale whatever the
// user's locale, so numbers written into texts look the same on every machine.
#pragma once

#include <ostream>
#include <string>

#include "kfc_utility/KxuStringBuf.h"

namespace kfc {

/// Thin output stream over a given buffer.
class KxuOstream : public std::basic_ostream<char> {
 public:
  explicit KxuOstream(std::basic_streambuf<char>* pBuf);
  ~KxuOstream() override;
};

/// Collects what is written in its own KxuStringBuf; read it with str().
class KxuBasicOStringStream : public KxuOstream {
 public:
  KxuBasicOStringStream();
  KxuBasicOStringStream(const KxuBasicOStringStream&) = delete;
  KxuBasicOStringStream& operator=(const KxuBasicOStringStream&) = delete;
  ~KxuBasicOStringStream() override;

  /// The text written so far (no copy).
  const std::string& str() const { return m_buf.str(); }

 private:
  KxuStringBuf m_buf;
};

}  // namespace kfc
