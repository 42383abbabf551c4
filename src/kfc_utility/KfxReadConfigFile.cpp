// The configuration file reader: one pass over the file's lines, collecting the
// values of a key inside every occurrence of a section.
#include "kfc_utility/KfxReadConfigFile.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KfxReadConfigFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KfxReadConfigFile";
// fgets buffer; a piece that fills it without a line feed continues the line.
constexpr int kPieceBufferSize = 1024;

struct FileCloser {
  void operator()(std::FILE* pzFile) const { kfx_fclose(pzFile); }
};

// Puts the default encoding back on every exit, exceptions included.
class DefaultEncodingGuard {
 public:
  explicit DefaultEncodingGuard(int32_t iEncoding)
      : m_iSaved(kfc::KxuString::GetDefaultEncoding()) {
    kfc::KxuString::SetDefaultEncoding(iEncoding);
  }
  DefaultEncodingGuard(const DefaultEncodingGuard&) = delete;
  DefaultEncodingGuard& operator=(const DefaultEncodingGuard&) = delete;
  ~DefaultEncodingGuard() { kfc::KxuString::SetDefaultEncoding(m_iSaved); }

 private:
  int32_t m_iSaved;
};

// The next line, long lines joined from their pieces; nullopt at the end. The
// line grows only as far as the file holds bytes.
std::optional<std::string> st_ReadLine(std::FILE* pzFile) {
  std::string strLine;
  char acPiece[kPieceBufferSize];
  while (std::fgets(acPiece, kPieceBufferSize, pzFile) != nullptr) {
    const std::size_t nPiece = std::strlen(acPiece);
    strLine.append(acPiece, nPiece);
    const bool bFull = nPiece == kPieceBufferSize - 1 && acPiece[nPiece - 1] != '\n';
    if (!bFull) return strLine;
  }
  if (strLine.empty()) return std::nullopt;
  return strLine;
}

// The text in the ANSI code page for the reader; null stays null.
std::optional<std::string> st_ToAcp(const char* acText) {
  if (acText == nullptr) return std::nullopt;
  if (kfc::KxuString::GetDefaultEncoding() == kfc::kKxuEncodingAcp) return std::string(acText);
  return kfc::KxuString(acText, kfc::KxuString::GetDefaultEncoding()).GetAcpString();
}

const char* st_Pointer(const std::optional<std::string>& strText) {
  return strText.has_value() ? strText->c_str() : nullptr;
}

int32_t st_ReadConfigFile(const char* acFileName, const char* acSection, const char* acKey,
                          kfc::KxuString* pzValue, std::vector<kfc::KxuString>* pvecValues) {
  constexpr const char* kName = "st_ReadConfigFile";
  try {
    if (acFileName == nullptr || acFileName[0] == '\0') return 1;
    const std::unique_ptr<std::FILE, FileCloser> pzFile(std::fopen(acFileName, "r"));
    if (pzFile == nullptr) return 2;
    if (acSection == nullptr || acKey == nullptr) return 3;
    if (pzValue == nullptr && pvecValues == nullptr) return 3;

    const std::string strHeader = std::string("[") + acSection + "]";
    const std::string strKey(acKey);
    // kfx_strchr and KfxStrRightCut must treat the file as ANSI text.
    const DefaultEncodingGuard zEncoding(kfc::kKxuEncodingAcp);
    bool bInSection = false;
    for (std::optional<std::string> strRead = st_ReadLine(pzFile.get()); strRead.has_value();
         strRead = st_ReadLine(pzFile.get())) {
      std::string& strLine = *strRead;
      kfc::KfxStrRightCut(strLine.size(), strLine.data());
      strLine.resize(std::strlen(strLine.c_str()));
      if (strLine.empty() || strLine.front() == '#') continue;
      if (strLine.front() == '[' && strLine.back() == ']') {
        bInSection = strLine == strHeader;
        continue;
      }
      if (!bInSection) continue;
      const char* const pcEqual = kfx_strchr(strLine.c_str(), '=');
      if (pcEqual == nullptr) continue;
      const std::size_t nKey = static_cast<std::size_t>(pcEqual - strLine.c_str());
      if (strLine.compare(0, nKey, strKey) != 0) continue;
      const std::string strValue = strLine.substr(nKey + 1);
      if (pzValue != nullptr) {
        *pzValue = kfc::KxuString(strValue, kfc::kKxuEncodingAcp);
        return 0;
      }
      pvecValues->emplace_back(strValue, kfc::kKxuEncodingAcp);
    }
    return pvecValues != nullptr && !pvecValues->empty() ? 0 : -1;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}
}  // namespace KfxReadConfigFile_cpp

namespace kfc {

int32_t KfxReadConfigFile(const char* acFileName, const char* acSection, const char* acKey,
                          KxuString* pzValue) {
  using namespace KfxReadConfigFile_cpp;
  constexpr const char* kName = "KfxReadConfigFile";
  try {
    const auto strFileName = st_ToAcp(acFileName);
    const auto strSection = st_ToAcp(acSection);
    const auto strKey = st_ToAcp(acKey);
    return st_ReadConfigFile(st_Pointer(strFileName), st_Pointer(strSection), st_Pointer(strKey),
                             pzValue, nullptr);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KfxReadConfigFileMultipleValue(const char* acFileName, const char* acSection,
                                       const char* acKey, std::vector<KxuString>* pvecValues) {
  using namespace KfxReadConfigFile_cpp;
  constexpr const char* kName = "KfxReadConfigFileMultipleValue";
  try {
    const auto strFileName = st_ToAcp(acFileName);
    const auto strSection = st_ToAcp(acSection);
    const auto strKey = st_ToAcp(acKey);
    return st_ReadConfigFile(st_Pointer(strFileName), st_Pointer(strSection), st_Pointer(strKey),
                             nullptr, pvecValues);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
