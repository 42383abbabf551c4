// The four converters: with the default encoding ANSI most of them hand the
// caller's own text back, otherwise they convert into their buffer.
#include "kfc_utility/KxuStringConverter.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KxuStringConverter_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuStringConverter";

bool st_IsDefaultAcp() { return kfc::KxuString::GetDefaultEncoding() == kfc::kKxuEncodingAcp; }
}  // namespace KxuStringConverter_cpp

namespace kfc {

void KxuA2K::SetValue(const char* acAcp) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pcResult = nullptr;
    m_strBuffer.clear();
    if (acAcp == nullptr) return;
    if (st_IsDefaultAcp()) {
      m_pcResult = acAcp;
      return;
    }
    m_strBuffer = KxuString(acAcp, kKxuEncodingAcp).GetString();
    m_pcResult = m_strBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuA2K::SetValue", kSrc)
}

void KxuK2A::SetValue(const char* acText) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pcResult = nullptr;
    m_strBuffer.clear();
    if (acText == nullptr) return;
    if (st_IsDefaultAcp()) {
      m_pcResult = acText;
      return;
    }
    m_strBuffer = KxuString(acText, KxuString::GetDefaultEncoding()).GetAcpString();
    m_pcResult = m_strBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuK2A::SetValue", kSrc)
}

void KxuK2A::SetValue(KxuString& zText) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pcResult = nullptr;
    m_strBuffer.clear();
    if (st_IsDefaultAcp() && zText.m_iEncoding == kKxuEncodingAcp) {
      m_pcResult = zText.GetString().c_str();  // converts nothing: both are ANSI
      return;
    }
    m_strBuffer = zText.GetAcpString();
    m_pcResult = m_strBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuK2A::SetValue", kSrc)
}

void KxuK2W::SetValue(const char* acText) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pwcResult = nullptr;
    m_wstrBuffer.clear();
    if (acText == nullptr) return;
    if (st_IsDefaultAcp()) {
      m_wstrBuffer = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(acText);
    } else {
      const KxuString zText(acText, KxuString::GetDefaultEncoding());
      m_wstrBuffer = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(zText.GetUTF8String());
    }
    m_pwcResult = m_wstrBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuK2W::SetValue", kSrc)
}

void KxuK2W::SetValue(const KxuString& zText) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pwcResult = nullptr;
    m_wstrBuffer.clear();
    if (zText.m_iEncoding != kKxuEncodingAcp) {
      m_wstrBuffer = KxuUnicodeUtil::ConvertStringUTF8IntoUCS2(zText.GetUTF8String());
    } else {
      m_wstrBuffer = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(zText.GetAcpString());
    }
    m_pwcResult = m_wstrBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuK2W::SetValue", kSrc)
}

void KxuW2K::SetValue(const char16_t* pwcText) {
  using namespace KxuStringConverter_cpp;
  try {
    m_pcResult = nullptr;
    m_strBuffer.clear();
    if (pwcText == nullptr) return;
    m_strBuffer = st_IsDefaultAcp() ? KxuUnicodeUtil::ConvertStringUCS2IntoAcp(pwcText)
                                    : KxuUnicodeUtil::ConvertStringUCS2IntoUTF8(pwcText);
    m_pcResult = m_strBuffer.c_str();
  }
  KXU_CATCH_RETHROW("KxuW2K::SetValue", kSrc)
}

}  // namespace kfc
