// Text with its encoding, and the process-wide default encoding.
#include "kfc_utility/KxuString.h"

#include <atomic>
#include <cassert>
#ifdef _OPENMP
#include <omp.h>
#endif

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KxuString_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuString";

// One thread switches it at a time; atomic only so that a reader on another
// thread sees a whole value.
std::atomic<int32_t> g_iDefaultEncoding{kfc::kKxuEncodingAcp};

bool st_IsPrintableCharactersString(const char* acText) {
  for (const char* p = acText; *p != '\0'; ++p) {
    const unsigned char b = static_cast<unsigned char>(*p);
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}
}  // namespace KxuString_cpp

namespace kfc {

KxuString::KxuString(const std::string& strText, int32_t iEncoding)
    : m_iEncoding(iEncoding), m_strText(strText) {}

KxuString::KxuString(const char* acText, int32_t iEncoding)
    : m_iEncoding(iEncoding), m_strText(acText != nullptr ? acText : "") {}

KxuString& KxuString::operator=(const char* acText) {
  m_strText = acText != nullptr ? acText : "";
  m_iEncoding = GetDefaultEncoding();
  return *this;
}

KxuString::~KxuString() = default;

std::string& KxuString::GetString() {
  using namespace KxuString_cpp;
  try {
    const int32_t iDefault = GetDefaultEncoding();
    if (m_iEncoding == iDefault) return m_strText;
    std::string converted = m_iEncoding == kKxuEncodingUTF8
                                ? KxuUnicodeUtil::KutConvertStringUTF8ToAcp(m_strText)
                                : KxuUnicodeUtil::KutConvertStringAcpToUTF8(m_strText);
    m_strText.swap(converted);
    m_iEncoding = iDefault;
    return m_strText;
  }
  KXU_CATCH_RETHROW("KxuString::GetString", kSrc)
}

std::string KxuString::GetAcpString() const {
  using namespace KxuString_cpp;
  try {
    if (m_iEncoding == kKxuEncodingUTF8) return KxuUnicodeUtil::KutConvertStringUTF8ToAcp(m_strText);
    return m_strText;
  }
  KXU_CATCH_RETHROW("KxuString::GetAcpString", kSrc)
}

std::string KxuString::GetUTF8String() const {
  using namespace KxuString_cpp;
  try {
    if (m_iEncoding == kKxuEncodingAcp) return KxuUnicodeUtil::KutConvertStringAcpToUTF8(m_strText);
    return m_strText;
  }
  KXU_CATCH_RETHROW("KxuString::GetUTF8String", kSrc)
}

bool KxuString::IsPrintableCharactersString() const {
  using namespace KxuString_cpp;
  try {
    if (m_strText.empty()) throw KxuRuntimeError("!empty()", kSrc, __LINE__);
    return st_IsPrintableCharactersString(m_strText.c_str());
  }
  KXU_CATCH_RETHROW("KxuString::IsPrintableCharactersString", kSrc)
}

bool KxuString::operator==(const KxuString& other) const {
  if (m_iEncoding == other.m_iEncoding) return m_strText == other.m_strText;
  return GetUTF8String() == other.GetUTF8String();
}

bool KxuString::operator==(const char* acText) const {
  return *this == KxuString(acText, GetDefaultEncoding());
}

bool KxuString::operator<(const KxuString& other) const {
  // std::string compares bytes as unsigned char, shorter first at a common prefix.
  if (m_iEncoding == other.m_iEncoding) return m_strText < other.m_strText;
  return GetUTF8String() < other.GetUTF8String();
}

int32_t KxuString::GetDefaultEncoding() {
  return KxuString_cpp::g_iDefaultEncoding.load(std::memory_order_relaxed);
}

void KxuString::SetDefaultEncoding(int32_t iEncoding) {
#ifdef _OPENMP
  assert(omp_in_parallel() == 0 && "the default encoding is switched inside a parallel region");
#endif
  KxuString_cpp::g_iDefaultEncoding.store(iEncoding, std::memory_order_relaxed);
}

}  // namespace kfc
