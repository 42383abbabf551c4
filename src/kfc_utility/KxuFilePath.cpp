// A path value held in the ANSI code page.
#include "kfc_utility/KxuFilePath.h"

#include <algorithm>
#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"

namespace KxuFilePath_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuFilePath";
constexpr const char* kNotExact = "name not exactly representable in the ANSI code page";

// Index of the last separator, -1 when there is none. The ANSI code page is
// UTF-8 here, where an ASCII byte never occurs inside a multi-byte character,
// so a byte search is exact without switching the process-wide encoding.
int32_t st_FindSeparator(const std::string& strAcp) {
  const std::size_t uPos = strAcp.find_last_of("/\\");
  return uPos == std::string::npos ? -1 : static_cast<int32_t>(uPos);
}

std::string st_ToAcp(const kfc::KxuString& strText, int32_t iLine) {
  std::string strAcp;
  if (!kfc::KfxGetExactAcpName(strText, &strAcp)) throw kfc::KxuRuntimeError(kNotExact, kSrc, iLine);
  return strAcp;
}
}  // namespace KxuFilePath_cpp

namespace kfc {

KxuFilePath::KxuFilePath(const std::string& strPath)
    : KxuFilePath(KxuString(strPath, KxuString::GetDefaultEncoding())) {}

KxuFilePath::KxuFilePath(const KxuString& strPath) {
  using namespace KxuFilePath_cpp;
  constexpr const char* kName = "KxuFilePath::KxuFilePath";
  try {
    m_strPath = st_ToAcp(strPath, __LINE__);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuFilePath::~KxuFilePath() = default;

KxuFilePath& KxuFilePath::AppendName(const std::string& strName) {
  using namespace KxuFilePath_cpp;
  constexpr const char* kName = "KxuFilePath::AppendName";
  try {
    const std::string strAcp = st_ToAcp(KxuString(strName, KxuString::GetDefaultEncoding()), __LINE__);
    if (!m_strPath.empty()) {
      const int32_t iSeparator = st_FindSeparator(m_strPath);
      if (iSeparator < 0 || static_cast<std::size_t>(iSeparator) != m_strPath.size() - 1) {
        m_strPath += '/';
      }
    }
    m_strPath += strAcp;
    return *this;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 220)
}

}  // namespace kfc
