#include "zuk_support/ax_MessageFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuString.h"
#include "kfc_utility/KxuStringConverter.h"
#include "platform/pf_File.h"
#include "zuk_support/ax_CheckFileStatus.h"

namespace ax_MessageFormat_cpp {

constexpr const char* kSrc = "src/zuk_support/ax_MessageFormat";
// Lines are read in pieces of at most 319 characters; each piece counts as a line.
constexpr int kLineBufferSize = 320;
// Only the first line's ending decides between binary and text reading.
constexpr int kFirstLineBufferSize = 1024;
constexpr std::size_t kInitialCapacity = 300;

struct MessageIndexEntry {
  int32_t iMsgNo;
  int64_t iOffset;  // first byte after the comma of the message's first line
};

// Module state: one open file for the process, used by one thread at a time.
std::FILE* g_pzFile = nullptr;
// The file has CR LF line ends; its pieces are read with LF ends, as text mode would.
bool g_bCrLf = false;
std::vector<MessageIndexEntry> g_vecEntry;
std::size_t g_nCapacity = 0;

// Puts the default encoding of KxuString back on every way out.
class ScopedDefaultEncoding {
 public:
  explicit ScopedDefaultEncoding(int32_t iEncoding) : m_iSaved(kfc::KxuString::GetDefaultEncoding()) {
    kfc::KxuString::SetDefaultEncoding(iEncoding);
  }
  ~ScopedDefaultEncoding() { kfc::KxuString::SetDefaultEncoding(m_iSaved); }
  ScopedDefaultEncoding(const ScopedDefaultEncoding&) = delete;
  ScopedDefaultEncoding& operator=(const ScopedDefaultEncoding&) = delete;

 private:
  int32_t m_iSaved;
};

// Reads the next piece of a line into acLine (kLineBufferSize bytes); false at the end.
bool st_ReadPiece(char* acLine) {
  if (std::fgets(acLine, kLineBufferSize, g_pzFile) == nullptr) return false;
  const std::size_t n = std::strlen(acLine);
  if (g_bCrLf && n >= 2 && acLine[n - 2] == '\r' && acLine[n - 1] == '\n') {
    acLine[n - 2] = '\n';
    acLine[n - 1] = '\0';
  }
  return true;
}

bool st_EndsWithCrLf(const char* acLine) {
  const std::size_t n = std::strlen(acLine);
  return n >= 2 && acLine[n - 2] == '\r' && acLine[n - 1] == '\n';
}

// True when every character before the comma is a blank: a continuation line.
bool st_IsContinuation(const char* acLine, const char* pcComma) {
  for (const char* pc = acLine; pc != pcComma; ++pc) {
    if (*pc != ' ') return false;
  }
  return true;
}

// Position of iMsgNo in the ascending index. Status: 0; 11 below; 12 above; 13 missing.
int st_SearchIndex(int iMsgNo, std::size_t* pnPos) {
  const std::size_t nCount = g_vecEntry.size();
  if (iMsgNo < g_vecEntry[0].iMsgNo) return 11;
  if (iMsgNo == g_vecEntry[0].iMsgNo) {
    *pnPos = 0;
    return 0;
  }
  if (iMsgNo > g_vecEntry[nCount - 1].iMsgNo) return 12;
  if (iMsgNo == g_vecEntry[nCount - 1].iMsgNo) {
    *pnPos = nCount - 1;
    return 0;
  }
  // Signed bounds: high may fall below low, and below 1, before the loop ends.
  int64_t iLow = 1;
  int64_t iHigh = static_cast<int64_t>(nCount) - 2;
  while (iLow <= iHigh) {
    const int64_t iMiddle = (iLow + iHigh) / 2;
    const int iEntry = g_vecEntry[static_cast<std::size_t>(iMiddle)].iMsgNo;
    if (iEntry < iMsgNo) {
      iLow = iMiddle + 1;
    } else if (iEntry > iMsgNo) {
      iHigh = iMiddle - 1;
    } else {
      *pnPos = static_cast<std::size_t>(iMiddle);
      return 0;
    }
  }
  return 13;
}

// Copies strText into the caller's buffer, cut at a whole character when too long.
void st_CopyBounded(const std::string& strText, char* acBuffer) {
  std::size_t n = strText.size();
  if (n > static_cast<std::size_t>(kAxMessageFormatSize - 1)) {
    n = kAxMessageFormatSize - 1;
    while (n > 0 && (static_cast<unsigned char>(strText[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(acBuffer, strText.data(), n);
  acBuffer[n] = '\0';
}

}  // namespace ax_MessageFormat_cpp

int st_ReadAndCreateIndexTable() {
  using namespace ax_MessageFormat_cpp;
  constexpr const char* kName = "st_ReadAndCreateIndexTable";
  try {
    const ScopedDefaultEncoding zAcp(kfc::kKxuEncodingAcp);
    for (;;) {
      const int64_t iLineStart = pfTellStream(g_pzFile);
      char acLine[kLineBufferSize];
      if (!st_ReadPiece(acLine)) return g_vecEntry.empty() ? 41 : 0;
      const int32_t iMsgNo = kfx_atol(acLine);
      if (iMsgNo == 0) continue;
      const char* pcComma = kfx_strchr(acLine, ',');
      if (pcComma == nullptr) return 31;
      const MessageIndexEntry zEntry{iMsgNo, iLineStart + (pcComma - acLine) + 1};
      if (g_vecEntry.size() == g_nCapacity) {
        try {
          g_vecEntry.reserve(2 * g_nCapacity);
        } catch (const std::bad_alloc&) {
          return 21;
        }
        g_nCapacity *= 2;
      }
      g_vecEntry.push_back(zEntry);
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_OpenMessageFormatFile(const char* acFileName) {
  using namespace ax_MessageFormat_cpp;
  if (g_pzFile != nullptr) return 0;
  if (ax_CheckFileStatus(acFileName) != 0) return 51;
  std::FILE* pzFile = kfx_fopen(acFileName, "rb");
  if (pzFile == nullptr) return 52;
  char acFirst[kFirstLineBufferSize];
  if (std::fgets(acFirst, kFirstLineBufferSize, pzFile) == nullptr) {
    kfx_fclose(pzFile);
    return 52;
  }
  std::rewind(pzFile);
  g_pzFile = pzFile;
  g_bCrLf = st_EndsWithCrLf(acFirst);
  try {
    g_vecEntry.clear();
    g_vecEntry.reserve(kInitialCapacity);
    g_nCapacity = kInitialCapacity;
  } catch (const std::bad_alloc&) {
    return 53;
  }
  return st_ReadAndCreateIndexTable() == 0 ? 0 : 54;
}

int ax_GetMessageFormat(int iMsgNo, int bKeepLineBreak, char* acBuffer) {
  using namespace ax_MessageFormat_cpp;
  constexpr const char* kName = "ax_GetMessageFormat";
  try {
    if (!(acBuffer != 0)) throw kfc::KxuRuntimeError("acBuffer != 0", kSrc, __LINE__);
    if (g_pzFile == nullptr) return 71;
    if (iMsgNo == 0) return 72;
    if (g_vecEntry.empty()) return 73;
    std::size_t nPos = 0;
    if (const int iStatus = st_SearchIndex(iMsgNo, &nPos); iStatus != 0) return iStatus;
    if (pfSeekStream(g_pzFile, g_vecEntry[nPos].iOffset, SEEK_SET) != 0) return 74;

    std::string strText;
    {
      const ScopedDefaultEncoding zAcp(kfc::kKxuEncodingAcp);
      char acWork[kLineBufferSize];
      if (!st_ReadPiece(acWork)) return 75;
      strText = acWork;
      while (st_ReadPiece(acWork)) {
        const char* pcComma = kfx_strchr(acWork, ',');
        if (pcComma == nullptr || !st_IsContinuation(acWork, pcComma)) break;
        strText += pcComma + 1;
      }
    }
    if (bKeepLineBreak == 0) {
      const std::size_t nBreak = strText.find('\n');
      if (nBreak != std::string::npos) strText.resize(nBreak);
    }
    const kfc::KxuA2K zText(strText.c_str());
    st_CopyBounded(static_cast<const char*>(zText), acBuffer);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CloseMessageFormatFile() {
  using namespace ax_MessageFormat_cpp;
  if (g_pzFile == nullptr) return 0;
  g_vecEntry.clear();
  g_vecEntry.shrink_to_fit();
  g_nCapacity = 0;
  std::FILE* pzFile = g_pzFile;
  g_pzFile = nullptr;
  return kfx_fclose(pzFile) == 0 ? 0 : 61;
}
