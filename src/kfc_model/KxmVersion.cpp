// The library's schema function, the attribute-type rules and the conversions of
// attribute property texts between neutral-file lines and memory.
#include "kfc_model/KxmVersion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KxmVersion_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmVersion";
// Width of one line of an attribute property in the neutral file.
constexpr std::size_t kLineWidth = 80;
constexpr int32_t kTypeStride = 100000;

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

int32_t st_DataLenBase(int32_t iType) {
  switch (iType) {
    case 1:
      return 6;
    case 26:
      return 5;
    case 7:
    case 22:
      return 4;
    case 8:
      return 3;
    case 9:
    case 10:
    case 21:
    case 35:
      return 2;
    case 25:
    case 31:
      return 1;
    case 6:
    case 19:
    case 23:
    case 24:
    case 28:
    case 40:
    case 41:
    case 42:
    case 50:
    case 400:
    case 30026:
      return 0;
    default:
      return -1;
  }
}

// The text's bytes as stored (encodings 0 and 1 hold the same bytes here).
std::string st_StoredBytes(const kfc::KxuString& strText) {
  kfc::KxuString copy(strText);
  return copy.GetString();
}
}  // namespace KxmVersion_cpp

namespace kfc {

uint32_t KfxGetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable) {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KfxGetSchemaFromLibInfoTable";
  try {
    const auto cit = zLibInfoTable.find(kKfcLibraryName);
    if (cit == zLibInfoTable.end()) throw KxuRuntimeError("cit != zLibInfoTable.end()", kSrc, __LINE__);
    return cit->second <= 1 ? kKfcVersion1Schema : kKfcCurrentSchema;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmEnumAttributeType::GetYrf2DataLenBase() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::GetYrf2DataLenBase";
  try {
    int32_t iType = m_iType;
    while (iType > kTypeStride) iType -= kTypeStride;
    return st_DataLenBase(iType);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmEnumAttributeType::GetYrf2PropertyRightCutFlag() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::GetYrf2PropertyRightCutFlag";
  try {
    return (m_iType == 7 || m_iType == 25 || m_iType == 35) ? 0 : 1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::HasMeaningIndependently() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::HasMeaningIndependently";
  try {
    return m_iType == 1 || m_iType == 19 || m_iType == 30001;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::IsHiddenAttribute() const {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmEnumAttributeType::IsHiddenAttribute";
  try {
    return m_iType >= 31 && m_iType <= 34;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmEnumAttributeType::IsKeep1LineLengthOfAttributeProperty() const {
  return m_iType == 7 || m_iType == 21 || m_iType == 22 || m_iType == 25;
}

void KxmAttributeYrf2PropertyUtil::ReplaceLFToSpace(std::string& strText) {
  for (char& c : strText) {
    if (c == '\n') c = ' ';
  }
}

void KxmAttributeYrf2PropertyUtil::CutOffRightSpace(std::string& strText) {
  const std::size_t nKeep = strText.find_last_not_of(' ');
  strText.erase(nKeep == std::string::npos ? 0 : nKeep + 1);
}

KxuString KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(const KxuString& strText, int32_t iMode) {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmAttributeYrf2PropertyUtil::Convert1LineToMemory";
  try {
    if (iMode == 1) {
      KxuString copy(strText);
      std::string strLine = copy.GetString();
      ReplaceLFToSpace(strLine);
      CutOffRightSpace(strLine);
      return KxuString(strLine, KxuString::GetDefaultEncoding());
    }
    if (iMode != 0) return strText;

    const st_ScopedDefaultEncoding zAcp(kKxuEncodingAcp);
    const std::string strAcp = strText.GetAcpString();
    // The text ends at its first zero byte, as the neutral file's C text does.
    const std::size_t nLength = std::strlen(strAcp.c_str());
    const std::size_t nChunks = nLength == 0 ? 1 : (nLength - 1) / kLineWidth + 1;
    std::string strResult;
    for (std::size_t i = 0; i < nChunks; ++i) {
      const std::size_t nStart = i * kLineWidth;
      std::vector<char> acChunk(kLineWidth + 1, '\0');
      if (nStart < nLength) strAcp.copy(acChunk.data(), std::min(kLineWidth, nLength - nStart), nStart);
      KfxStrValidate("\n", ' ', acChunk.data());
      std::string strChunk(acChunk.data());
      CutOffRightSpace(strChunk);
      if (i > 0) strResult += '\n';
      strResult += strChunk;
    }
    return KxuString(strResult, kKxuEncodingAcp);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(const KxuString& strText, bool bPad) {
  using namespace KxmVersion_cpp;
  constexpr const char* kName = "KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line";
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
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
