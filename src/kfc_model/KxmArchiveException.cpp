// The exception of the binary object archive and its throw function.
#include "kfc_model/KxmArchiveException.h"

#include "kfc_model/KxmArchive.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmArchiveException_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmArchiveException";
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

void KfxThrowArchiveException(int32_t iCause, const KxmArchiveBase& ar) {
  using namespace KxmArchiveException_cpp;
  constexpr const char* kName = "KfxThrowArchiveException";
  erLog(kName, iCause, KxmArchiveException::GetCauseText(iCause), kSrc, __LINE__);
  const std::string& strPath = ar.GetFilePath();
  if (!strPath.empty()) erLog(kName, iCause, strPath.c_str(), kSrc, __LINE__);
  throw KxmArchiveException(iCause, strPath.c_str(), "");
}

}  // namespace kfc
