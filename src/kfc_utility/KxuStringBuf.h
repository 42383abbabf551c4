// Stream buffer that appends every written character to a narrow string; it
// keeps no put or get area, so each character passes through overflow/underflow.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>

namespace kfc {

class KxuStringBuf : public std::basic_streambuf<char> {
 public:
  KxuStringBuf() = default;
  KxuStringBuf(const KxuStringBuf&) = delete;
  KxuStringBuf& operator=(const KxuStringBuf&) = delete;
  ~KxuStringBuf() override;

  /// The text written so far.
  const std::string& str() const { return m_strText; }

 protected:
  /// Appends c and returns it; end-of-file appends nothing and returns 0.
  int_type overflow(int_type c) override;
  /// The character at the read position (non-negative for every byte), or
  /// end-of-file past the text; the position stays.
  int_type underflow() override;
  /// As underflow, and the read position moves on by one.
  int_type uflow() override;

 private:
  int64_t m_iReadPos = 0;
  std::string m_strText;
};

}  // namespace kfc
