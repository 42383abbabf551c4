// Attribute property texts: the neutral file's header-and-lines form and the
// one-line form, to and from memory.
#include "kfc_model/KxmAttributeYrf2PropertyUtil.h"

#include <algorithm>
#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmAttributeYrf2PropertyUtil_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttributeYrf2PropertyUtil";
// Width of one line of an attribute property in the neutral file.
constexpr std::size_t kLineWidth = 80;
// The header line: key in 20 columns, count in 8, and the terminating zero.
constexpr std::size_t kHeaderSize = kfc::KXMKW_KW_MAX_LEN + 8 + 1;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// Sets the process-wide default encoding for one scope and puts it back on every exit.
class st_ScopedDefaultEncoding {
 public:
  explicit st_ScopedDefaultEncoding(int32_t iEncoding) : m_iSaved(kfc::KxuString::GetDefaultEncoding()) {
    kfc::KxuString::SetDefaultEncoding(iEncoding);
  }
  st_ScopedDefaultEncoding(const st_ScopedDefaultEncoding&) = delete;
  st_ScopedDefaultEncoding& operator=(const st_ScopedDefaultEncoding&) = delete;
  ~st_ScopedDefaultEncoding() { kfc::KxuString::SetDefaultEncoding(m_iSaved); }

 private:
  int32_t m_iSaved;
};

// The text's bytes as stored (encodings 0 and 1 hold the same bytes here).
std::string st_StoredBytes(const kfc::KxuString& strText) {
  kfc::KxuString copy(strText);
  return copy.GetString();
}

// The 80-byte piece at nStart with line feeds turned into blanks.
std::string st_ValidatedPiece(const std::string& strText, std::size_t nStart) {
  std::vector<char> acPiece(kLineWidth + 1, '\0');
  if (nStart < strText.size()) strText.copy(acPiece.data(), std::min(kLineWidth, strText.size() - nStart), nStart);
  kfc::KfxStrValidate("\n", ' ', acPiece.data());
  return std::string(acPiece.data());
}

std::vector<std::string> st_SplitAtLineFeeds(const std::string& strText) {
  std::vector<std::string> vecLines;
  std::size_t nStart = 0;
  while (true) {
    const std::size_t nFeed = strText.find('\n', nStart);
    if (nFeed == std::string::npos) {
      // A line feed at the very end closes the last line; it opens no new one.
      if (nStart < strText.size() || vecLines.empty()) vecLines.push_back(strText.substr(nStart));
      return vecLines;
    }
    vecLines.push_back(strText.substr(nStart, nFeed - nStart));
    nStart = nFeed + 1;
  }
}

std::vector<std::string> st_SplitIntoPieces(const std::string& strText) {
  // The text ends at its first zero byte, as the neutral file's C text does.
  const std::size_t nLength = std::strlen(strText.c_str());
  const std::size_t nPieces = nLength == 0 ? 1 : (nLength - 1) / kLineWidth + 1;
  std::vector<std::string> vecLines;
  vecLines.reserve(nPieces);
  for (std::size_t i = 0; i < nPieces; ++i) vecLines.push_back(st_ValidatedPiece(strText.substr(0, nLength), i * kLineWidth));
  return vecLines;
}
}  // namespace KxmAttributeYrf2PropertyUtil_cpp

namespace kfc {

std::string KxmAttributeYrf2PropertyUtil::ReplaceLFToSpace(std::string strText) {
  std::replace(strText.begin(), strText.end(), '\n', ' ');
  return strText;
}

std::string KxmAttributeYrf2PropertyUtil::CutOffRightSpace(const std::string& strText) {
  const std::size_t nKeep = strText.find_last_not_of(' ');
  return nKeep == std::string::npos ? std::string() : strText.substr(0, nKeep + 1);
}

KxuString KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(const KxuString& strText, int32_t iMode) {
  using namespace KxmAttributeYrf2PropertyUtil_cpp;
  try {
    if (iMode == 1) {
      const std::string strLine = CutOffRightSpace(ReplaceLFToSpace(st_StoredBytes(strText)));
      return KxuString(strLine, KxuString::GetDefaultEncoding());
    }
    if (iMode != 0) return strText;

    const st_ScopedDefaultEncoding zAcp(kKxuEncodingAcp);
    std::string strResult;
    bool bFirst = true;
    for (const std::string& strPiece : st_SplitIntoPieces(strText.GetAcpString())) {
      if (!bFirst) strResult += '\n';
      strResult += CutOffRightSpace(strPiece);
      bFirst = false;
    }
    return KxuString(strResult, kKxuEncodingAcp);
  }
  KXU_CATCH_RETHROW("KxmAttributeYrf2PropertyUtil::Convert1LineToMemory", kSrc)
}

KxuString KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(const KxuString& strText, bool bPad) {
  using namespace KxmAttributeYrf2PropertyUtil_cpp;
  try {
    const std::string strBytes = st_StoredBytes(strText);
    std::string strResult;
    std::size_t nStart = 0;
    while (nStart < strBytes.size()) {
      const std::size_t nFeed = strBytes.find('\n', nStart);
      const std::size_t nEnd = nFeed == std::string::npos ? strBytes.size() : nFeed;
      const std::size_t nPiece = nEnd - nStart;
      strResult.append(strBytes, nStart, nPiece);
      if (bPad && nPiece < kLineWidth) strResult.append(kLineWidth - nPiece, ' ');
      if (nFeed == std::string::npos) break;
      nStart = nFeed + 1;
    }
    return KxuString(strResult, KxuString::GetDefaultEncoding());
  }
  KXU_CATCH_RETHROW("KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line", kSrc)
}

void KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData(const KxuString& strKey, const KxuString& strValue,
                                                              std::vector<std::string>* pvecstrAcpYrf2Data) {
  using namespace KxmAttributeYrf2PropertyUtil_cpp;
  try {
    st_Check(pvecstrAcpYrf2Data != nullptr, "pvecstrAcpYrf2Data != NULL", __LINE__);
    const std::string strAcpKey = strKey.GetAcpString();
    const std::string strAcpValue = strValue.GetAcpString();
    st_Check(strAcpKey.size() <= KXMKW_KW_MAX_LEN, "Too long key", __LINE__);
    pvecstrAcpYrf2Data->clear();
    pvecstrAcpYrf2Data->emplace_back();
    const st_ScopedDefaultEncoding zAcp(kKxuEncodingAcp);
    const std::vector<std::string> vecLines = strAcpValue.find('\n') != std::string::npos
                                                  ? st_SplitAtLineFeeds(strAcpValue)
                                                  : st_SplitIntoPieces(strAcpValue);
    pvecstrAcpYrf2Data->insert(pvecstrAcpYrf2Data->end(), vecLines.begin(), vecLines.end());
    char acHeader[kHeaderSize];
    kfx_snprintf(acHeader, sizeof(acHeader), "%-20s%8ld", strAcpKey.c_str(), static_cast<long>(vecLines.size()));
    pvecstrAcpYrf2Data->front() = acHeader;
  }
  KXU_CATCH_RETHROW("KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData", kSrc)
}

void KxmAttributeYrf2PropertyUtil::ConvertAcpAttrDataToMemory(LineIterator* pit, LineIterator itEnd, bool bJoinWithLF,
                                                              KxuString* pstrKey, KxuString* pstrValue) {
  using namespace KxmAttributeYrf2PropertyUtil_cpp;
  try {
    st_Check(pit != nullptr, "pit != NULL", __LINE__);
    const st_ScopedDefaultEncoding zAcp(kKxuEncodingAcp);
    LineIterator it = *pit;
    st_Check(it != itEnd, "it != itEnd", __LINE__);
    const std::string& strAcpLine = *it;
    st_Check(strAcpLine.size() > KXMKW_KW_MAX_LEN, "strAcpLine.size() > KXMKW_KW_MAX_LEN", __LINE__);
    long nLine = 0;
    const int iRcF = kfx_sscanf1(strAcpLine.c_str() + KXMKW_KW_MAX_LEN, "%ld", &nLine);
    st_Check(iRcF == 1, "iRcF == 1", __LINE__);
    // The count comes from the file: it sizes nothing before the lines it
    // promises are known to be there.
    st_Check(nLine >= 0, "nLine >= 0", __LINE__);
    ++it;
    st_Check(static_cast<unsigned long>(nLine) <= static_cast<unsigned long>(itEnd - it), "it != itEnd", __LINE__);
    const std::string strKey = CutOffRightSpace(strAcpLine.substr(0, KXMKW_KW_MAX_LEN));
    std::string strValue;
    strValue.reserve(static_cast<std::size_t>(nLine) * (kLineWidth + 1));
    for (long i = 0; i < nLine; ++i, ++it) {
      if (i > 0 && bJoinWithLF) strValue += '\n';
      strValue += *it;
    }
    if (pstrKey != nullptr) *pstrKey = KxuString(strKey, kKxuEncodingAcp);
    if (pstrValue != nullptr) *pstrValue = KxuString(strValue, kKxuEncodingAcp);
    *pit = it;
  }
  KXU_CATCH_RETHROW("KxmAttributeYrf2PropertyUtil::ConvertAcpAttrDataToMemory", kSrc)
}

}  // namespace kfc
