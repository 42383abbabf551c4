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

// Index of the '.' that starts the extension, -1 when there is none: the last
// '.' after the last separator, unless it starts the file name.
int32_t st_FindExtension(const std::string& strAcp) {
  const int32_t iSeparator = st_FindSeparator(strAcp);
  const std::size_t uNameStart = static_cast<std::size_t>(iSeparator + 1);
  const std::size_t uDot = strAcp.find_last_of('.');
  if (uDot == std::string::npos || uDot <= uNameStart) return -1;
  return static_cast<int32_t>(uDot);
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

std::string KxuFilePath::GetDirectory() const {
  using namespace KxuFilePath_cpp;
  constexpr const char* kName = "KxuFilePath::GetDirectory";
  try {
    const int32_t iSeparator = st_FindSeparator(m_strPath);
    if (iSeparator < 0) return std::string();
    KxuString strDirectory(m_strPath.substr(0, static_cast<std::size_t>(iSeparator) + 1), kKxuEncodingAcp);
    return strDirectory.GetString();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 100)
}

std::string KxuFilePath::GetExtension() const {
  using namespace KxuFilePath_cpp;
  constexpr const char* kName = "KxuFilePath::GetExtension";
  try {
    const int32_t iDot = st_FindExtension(m_strPath);
    if (iDot < 0) return std::string();
    return m_strPath.substr(static_cast<std::size_t>(iDot));
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 181)
}

KxuFilePath& KxuFilePath::RemoveLastSeparator() {
  using namespace KxuFilePath_cpp;
  constexpr const char* kName = "KxuFilePath::RemoveLastSeparator";
  try {
    const int32_t iSeparator = st_FindSeparator(m_strPath);
    if (iSeparator < 0 || static_cast<std::size_t>(iSeparator) != m_strPath.size() - 1) return *this;
    if (m_strPath.size() == 2 && st_FindSeparator(m_strPath.substr(0, 1)) == 0)
      m_strPath.clear();
    else
      m_strPath.pop_back();
    return *this;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 252)
}

}  // namespace kfc
