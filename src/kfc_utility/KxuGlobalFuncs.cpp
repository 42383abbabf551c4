// Free functions shared across modules: file copy, CSV quoting, folder listing,
// and cutting or cleaning narrow text.
#include "kfc_utility/KxuGlobalFuncs.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuString.h"
#include "platform/pf_Directory.h"

namespace KxuGlobalFuncs_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuGlobalFuncs";
constexpr std::size_t kCopyPiece = 1024;
// Longest byte sequence that a UTF-8 lead byte can announce.
constexpr std::size_t kMaxSequence = 6;

bool st_IsBlank(char c) {
  const unsigned char uc = static_cast<unsigned char>(c);
  return uc < 0x80 && std::isgraph(uc) == 0;
}

// Byte length of the character at acText: its first byte and the continuation
// bytes (10xxxxxx) after it. The ANSI code page is UTF-8 here too.
std::size_t st_CharLength(const char* acText) {
  std::size_t n = 1;
  while ((static_cast<unsigned char>(acText[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Whether the character acChar (nChar bytes) is one of the characters of acSet.
bool st_IsCharInSet(const char* acSet, const char* acChar, std::size_t nChar) {
  for (const char* p = acSet; *p != '\0';) {
    const std::size_t n = st_CharLength(p);
    if (n == nChar && std::memcmp(p, acChar, n) == 0) return true;
    p += n;
  }
  return false;
}
}  // namespace KxuGlobalFuncs_cpp

namespace kfc {

int32_t KfxCopyFile(KxuFile* pzSource, KxuFile* pzDestination) {
  using namespace KxuGlobalFuncs_cpp;
  constexpr const char* kName = "KfxCopyFile";
  try {
    if (pzSource == nullptr) throw KxuRuntimeError("pzSource != NULL", kSrc, __LINE__);
    if (pzDestination == nullptr) throw KxuRuntimeError("pzDestination != NULL", kSrc, __LINE__);
    uint8_t acBuffer[kCopyPiece];
    // Only a read of 0 ends the copy: a short read may be a stream's way of pacing.
    for (uint64_t nRead = pzSource->OnRead(acBuffer, kCopyPiece); nRead != 0;
         nRead = pzSource->OnRead(acBuffer, kCopyPiece)) {
      pzDestination->OnWrite(acBuffer, nRead);
    }
    return 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::string KfxEscapeTextForCsvField(const std::string& strText, bool bAlways) {
  using namespace KxuGlobalFuncs_cpp;
  constexpr const char* kName = "KfxEscapeTextForCsvField";
  try {
    const char* const acText = strText.c_str();
    const bool bNeedsQuotes = bAlways || kfx_strchr(acText, ',') != nullptr ||
                              kfx_strchr(acText, '"') != nullptr ||
                              kfx_strchr(acText, '\r') != nullptr ||
                              kfx_strchr(acText, '\n') != nullptr;
    if (!bNeedsQuotes) return std::string(acText);
    std::string strResult = "\"";
    const char* pcFrom = acText;
    for (const char* pcQuote = kfx_strchr(pcFrom, '"'); pcQuote != nullptr;
         pcQuote = kfx_strchr(pcFrom, '"')) {
      strResult.append(pcFrom, static_cast<std::size_t>(pcQuote - pcFrom) + 1);
      strResult += '"';
      pcFrom = pcQuote + 1;
    }
    strResult += pcFrom;
    strResult += '"';
    return strResult;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxGetFileListInFolder(const char* acFolder, std::vector<std::string>* pvecFileList) {
  using namespace KxuGlobalFuncs_cpp;
  constexpr const char* kName = "KfxGetFileListInFolder";
  try {
    if (pvecFileList == nullptr) throw KxuRuntimeError("pvecFileList != NULL", kSrc, __LINE__);
    std::string strAcpFolder;
    if (!KfxGetExactAcpName(KxuString(acFolder, KxuString::GetDefaultEncoding()), &strAcpFolder)) {
      throw KxuRuntimeError("name not exactly representable in the ANSI code page", kSrc, __LINE__);
    }
    std::vector<std::string> vecAcpNames;
    if (pfListDirectory(strAcpFolder.c_str(), &vecAcpNames) != 0) return;
    for (const std::string& strAcpName : vecAcpNames) {
      std::string strName;
      if (!KfxGetExactDefaultName(strAcpName, &strName)) {
        erLog(kName, 0, "name not exactly representable in the default encoding", kSrc, __LINE__);
        continue;
      }
      pvecFileList->push_back(std::move(strName));
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxStrRightCut(uint64_t nMaximum, char* acStr) {
  using namespace KxuGlobalFuncs_cpp;
  constexpr const char* kName = "KfxStrRightCut";
  try {
    if (acStr == nullptr) throw KxuRuntimeError("acStr != NULL", kSrc, __LINE__);
    // Offsets, not pointers: text + maximum may lie beyond the text's buffer.
    std::size_t uPos = 0;
    bool bRunOpen = false;
    std::size_t uRun = 0;
    bool bCut = false;
    std::size_t uCut = 0;
    while (acStr[uPos] != '\0') {
      const std::size_t uNext = static_cast<std::size_t>(kfx_strinc(acStr + uPos) - acStr);
      if (st_IsBlank(acStr[uPos])) {
        if (!bRunOpen) uRun = uPos;
        bRunOpen = true;
      } else {
        if (bCut) break;  // the run after the cut is followed by text: it stays
        bRunOpen = false;
      }
      if (!bCut && uNext > nMaximum) {
        bCut = true;
        uCut = uPos;
        if (!bRunOpen) break;
      }
      uPos = uNext;
    }
    if (acStr[uPos] == '\0' && bRunOpen && (!bCut || uRun < uCut)) {
      bCut = true;
      uCut = uRun;
    }
    if (bCut) acStr[uCut] = '\0';
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxStrValidate(const char* acInvalid, int cMod, char* acText) {
  using namespace KxuGlobalFuncs_cpp;
  constexpr const char* kName = "KfxStrValidate";
  try {
    if (acInvalid == nullptr || acText == nullptr) throw KxuRuntimeError("NULL char*", kSrc, __LINE__);
    if (cMod > 127) throw KxuRuntimeError("only ASCII character is supported (cMod)", kSrc, __LINE__);
    const bool bUTF8 = KxuString::GetDefaultEncoding() == kKxuEncodingUTF8;
    for (char* p = acText; *p != '\0';) {
      const std::size_t n = st_CharLength(p);
      // UTF-8: the character's bytes anywhere in the set; ANSI: one of the set's characters.
      const bool bReplace =
          bUTF8 ? n > kMaxSequence || std::string_view(acInvalid).find(std::string_view(p, n)) !=
                                          std::string_view::npos
                : st_IsCharInSet(acInvalid, p, n);
      if (bReplace) std::memset(p, cMod, n);
      p += n;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
