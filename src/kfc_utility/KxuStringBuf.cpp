// Character-at-a-time string buffer behind the library's output string stream.
#include "kfc_utility/KxuStringBuf.h"

namespace kfc {

KxuStringBuf::~KxuStringBuf() { pubsync(); }

KxuStringBuf::int_type KxuStringBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return 0;
  m_strText.push_back(traits_type::to_char_type(c));
  return c;
}

KxuStringBuf::int_type KxuStringBuf::underflow() {
  if (m_iReadPos >= static_cast<int64_t>(m_strText.size())) return traits_type::eof();
  return traits_type::to_int_type(m_strText[static_cast<std::size_t>(m_iReadPos)]);
}

KxuStringBuf::int_type KxuStringBuf::uflow() {
  const int_type c = underflow();
  if (!traits_type::eq_int_type(c, traits_type::eof())) ++m_iReadPos;
  return c;
}

}  // namespace kfc
