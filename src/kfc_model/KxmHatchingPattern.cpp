// Identity of a hatching pattern: id, name and the session it is attached to.
#include "kfc_model/KxmHatchingPattern.h"

#include "kfc_utility/KxuException.h"

namespace KxmHatchingPattern_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmHatchingPattern";
}  // namespace KxmHatchingPattern_cpp

namespace kfc {

KxmHatchingPattern::KxmHatchingPattern(KxmModelSession* pzModelSession)
    : m_strName("", KxuString::GetDefaultEncoding()), m_pzModelSession(pzModelSession) {}

KxmHatchingPattern::~KxmHatchingPattern() = default;

void KxmHatchingPattern::Init(int32_t iId, const char* acName) {
  using namespace KxmHatchingPattern_cpp;
  constexpr const char* kName = "KxmHatchingPattern::Init";
  try {
    m_iId = iId;
    m_strName = acName;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
