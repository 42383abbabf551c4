// The exception of the binary object archive.
#include "kfc_utility/KxmArchiveException.h"

namespace KxmArchiveException_cpp {
const char* st_NonNull(const char* acText) { return acText != nullptr ? acText : ""; }
}  // namespace KxmArchiveException_cpp

namespace kfc {

KxmArchiveException::KxmArchiveException(int32_t cause, const char* acName,
                                         const char* acSecondText)
    : m_iCause(cause),
      m_strName(KxmArchiveException_cpp::st_NonNull(acName)),
      m_strSecondText(KxmArchiveException_cpp::st_NonNull(acSecondText)) {}

KxmArchiveException::~KxmArchiveException() = default;

const char* KxmArchiveException::GetCauseText(int32_t cause) {
  static constexpr const char* kTexts[] = {"none",     "generic",  "readOnly", "endOfFile",
                                           "writeOnly", "badIndex", "badClass", "badSchema"};
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kTexts) / sizeof(kTexts[0]));
  if (cause < 0 || cause >= kCount) return "unknown";
  return kTexts[cause];
}

}  // namespace kfc
