// Classic-locale output string stream.
#include "kfc_utility/KxuBasicOStringStream.h"

#include <locale>

namespace kfc {

KxuOstream::KxuOstream(std::basic_streambuf<char>* pBuf) : std::basic_ostream<char>(pBuf) {}

KxuOstream::~KxuOstream() = default;

// The base is built before the member buffer exists, so it starts without one.
KxuBasicOStringStream::KxuBasicOStringStream() : KxuOstream(nullptr) {
  rdbuf(&m_buf);
  imbue(std::locale::classic());
}

KxuBasicOStringStream::~KxuBasicOStringStream() = default;

}  // namespace kfc
