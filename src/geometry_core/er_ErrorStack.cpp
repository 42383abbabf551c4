// The per-thread error stack and its dump file.
#include "geometry_core/er_ErrorStack.h"

#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "geometry_core/nh_EnvDecimal.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "platform/pf_Time.h"

namespace er_ErrorStack_cpp {
// One lock for every dump of every thread, so that blocks of lines never
// interleave and a file is never open twice at once.
std::mutex g_zErrorFileMutex;
// Reading the environment while records are initialised.
std::mutex g_zEnvMutex;

constexpr const char* kTableHeader = "Index RC     FunctionName                        Comment";
// Longest UTF-8 sequence less its lead byte.
constexpr std::size_t kMaxContinuationBytes = 3;

bool st_IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Copies at most nMax bytes of szSrc into szDst (nMax + 1 bytes). A longer text
// is cut before the character that straddles the limit; text that is not UTF-8
// there is cut at the limit.
void st_CopyBounded(char* szDst, std::size_t nMax, const char* szSrc) {
  const std::size_t nLen = std::strlen(szSrc);
  std::size_t nCut = nLen <= nMax ? nLen : nMax;
  if (nCut < nLen) {
    std::size_t nBack = 0;
    while (nBack < kMaxContinuationBytes && nCut - nBack > 0 &&
           st_IsUtf8Continuation(szSrc[nCut - nBack]))
      ++nBack;
    if (!st_IsUtf8Continuation(szSrc[nCut - nBack])) nCut -= nBack;
  }
  std::memcpy(szDst, szSrc, nCut);
  szDst[nCut] = '\0';
}

const char* st_NonNull(const char* text) { return text != nullptr ? text : ""; }

enum class OpenMode { kAppend, kPrintString, kPrintStringTruncate };

// One dump: holds the dump lock and the open file (if any) for its lifetime.
class DumpFile {
 public:
  DumpFile(const ErRecord& zRecord, const char* szPath, OpenMode eMode)
      : m_zLock(g_zErrorFileMutex), m_zRecord(zRecord) {
    const char* const szOutFile = std::getenv("ER_OUTFILE");
    const char* const szFile = szOutFile != nullptr ? szOutFile : szPath;
    if (szFile == nullptr || szFile[0] == '\0') return;
    m_pFile = std::fopen(szFile, st_Mode(eMode, szOutFile != nullptr));
  }
  ~DumpFile() {
    if (m_pFile != nullptr) std::fclose(m_pFile);
  }
  DumpFile(const DumpFile&) = delete;
  DumpFile& operator=(const DumpFile&) = delete;

  // erOutputLine: the callback first, then the file.
  void Line(const char* text) {
    if (m_zRecord.pfnOutput != nullptr) m_zRecord.pfnOutput(m_zRecord.pUserData, text);
    if (m_pFile != nullptr) std::fprintf(m_pFile, "%s\n", text);
  }

  // erPrintTime.
  void Time() {
    std::tm zTime{};
    pfGetLocalTime(std::time(nullptr), &zTime);
    char szLine[96];
    std::snprintf(szLine, sizeof szLine, "%04d/%02d/%02d %02d:%02d:%02d printed in thread %03d",
                  zTime.tm_year + 1900, zTime.tm_mon + 1, zTime.tm_mday, zTime.tm_hour,
                  zTime.tm_min, zTime.tm_sec, omp_get_thread_num());
    Line(szLine);
  }

  // erDumpEntries: the table header and entries iFrom..iTo (-1: the top entry).
  void Entries(int32_t iFrom, int32_t iTo) {
    const int32_t nNum = m_zRecord.nNumEntry;
    if (iFrom < 0 || iTo >= nNum) return;
    Line(kTableHeader);
    const int32_t iLast = iTo == -1 ? nNum - 1 : iTo;
    for (int32_t i = iFrom; i <= iLast; ++i) {
      const ErEntry& zEntry = m_zRecord.azEntry[i];
      char szLine[512];
      std::snprintf(szLine, sizeof szLine, "%2ldth  %6ld  %-35s %s", static_cast<long>(i),
                    static_cast<long>(zEntry.iCode), zEntry.szFuncName, zEntry.szComment);
      Line(szLine);
    }
  }

 private:
  static const char* st_Mode(OpenMode eMode, bool bOutFileSet) {
    if (eMode == OpenMode::kAppend) return "a";
    const bool bTruncate = bOutFileSet || eMode == OpenMode::kPrintStringTruncate;
    if (!bTruncate || nhGetEnvDecimal("HOX_ER_STAT_ADD_MODE") > 0) return "a";
    return "w";
  }

  std::lock_guard<std::mutex> m_zLock;
  const ErRecord& m_zRecord;
  std::FILE* m_pFile = nullptr;
};
}  // namespace er_ErrorStack_cpp

int erPush(const char* name, int32_t code, const char* comment) {
  using namespace er_ErrorStack_cpp;
  ErRecord* const pzRecord = erGetRecord();
  if (pzRecord == nullptr || pzRecord->nNumEntry >= kErMaxEntry) return 0;
  ErEntry& zEntry = pzRecord->azEntry[pzRecord->nNumEntry];
  st_CopyBounded(zEntry.szFuncName, kErFuncNameSize - 1, st_NonNull(name));
  zEntry.iCode = code;
  st_CopyBounded(zEntry.szComment, kErCommentSize - 1, st_NonNull(comment));
  ++pzRecord->nNumEntry;
  if (pzRecord->bImmediately != 0) {
    DumpFile zDump(*pzRecord, pzRecord->szStatFile, OpenMode::kAppend);
    zDump.Line("erPush : ");
    zDump.Time();
    zDump.Entries(pzRecord->nNumEntry - 1, pzRecord->nNumEntry - 1);
  }
  return 0;
}

int erPop(const char** pszName, int32_t* piCode, const char** pszComment) {
  using namespace er_ErrorStack_cpp;
  ErRecord* const pzRecord = erGetRecord();
  const ErEntry* pzTop = nullptr;
  if (pzRecord != nullptr && pzRecord->nNumEntry > 0) {
    --pzRecord->nNumEntry;
    pzTop = &pzRecord->azEntry[pzRecord->nNumEntry];
  }
  if (pszName != nullptr) *pszName = pzTop != nullptr ? pzTop->szFuncName : nullptr;
  if (piCode != nullptr) *piCode = pzTop != nullptr ? pzTop->iCode : 0;
  if (pszComment != nullptr) *pszComment = pzTop != nullptr ? pzTop->szComment : nullptr;
  if (pzRecord != nullptr && pzRecord->bImmediately != 0) {
    DumpFile zDump(*pzRecord, pzRecord->szStatFile, OpenMode::kAppend);
    zDump.Line("erPop : ");
    zDump.Time();
  }
  return 0;
}

int erClear() {
  using namespace er_ErrorStack_cpp;
  ErRecord* const pzRecord = erGetRecord();
  if (pzRecord == nullptr || pzRecord->nNumEntry == 0) return 0;
  pzRecord->nNumEntry = 0;
  if (pzRecord->bImmediately != 0) {
    DumpFile zDump(*pzRecord, pzRecord->szStatFile, OpenMode::kAppend);
    zDump.Line("erClear : ");
    zDump.Time();
  }
  return 0;
}

namespace er_ErrorStack_cpp {
void st_PrintAll(const ErRecord& zRecord, const char* szPath) {
  DumpFile zDump(zRecord, szPath, OpenMode::kAppend);
  zDump.Line("erPrint : ");
  zDump.Time();
  zDump.Entries(0, -1);
}
}  // namespace er_ErrorStack_cpp

int erPrint() {
  using namespace er_ErrorStack_cpp;
  const ErRecord* const pzRecord = erGetRecord();
  if (pzRecord != nullptr) st_PrintAll(*pzRecord, pzRecord->szStatFile);
  return 0;
}

int erPrintToFile(const char* path) {
  using namespace er_ErrorStack_cpp;
  if (path == nullptr) return 1;
  const ErRecord* const pzRecord = erGetRecord();
  if (pzRecord != nullptr) st_PrintAll(*pzRecord, path);
  return 0;
}

int erPrintString(const char* text, int32_t bTruncate) {
  using namespace er_ErrorStack_cpp;
  if (text == nullptr) return 1;
  const ErRecord* const pzRecord = erGetRecord();
  if (pzRecord == nullptr) return 0;
  DumpFile zDump(*pzRecord, pzRecord->szStatFile,
                 bTruncate != 0 ? OpenMode::kPrintStringTruncate : OpenMode::kPrintString);
  zDump.Line(text);
  return 0;
}

int erGetNumEntry(int32_t* piNumEntry) {
  if (piNumEntry == nullptr) return 1;
  const ErRecord* const pzRecord = erGetRecord();
  *piNumEntry = pzRecord != nullptr ? pzRecord->nNumEntry : 0;
  return 0;
}

int erPopTo(int32_t iNumEntry) {
  int32_t nNow = 0;
  erGetNumEntry(&nNow);
  for (; nNow > iNumEntry; --nNow) erPop(nullptr, nullptr, nullptr);
  return 0;
}

int erSetStatFile(const char* path) {
  if (path == nullptr) return 1;
  const std::size_t nLen = strnlen(path, kErStatFileSize);
  if (nLen >= static_cast<std::size_t>(kErStatFileSize)) return 2;
  ErRecord* const pzRecord = erGetRecord();
  if (pzRecord != nullptr) std::memcpy(pzRecord->szStatFile, path, nLen + 1);
  return 0;
}

int erGetStatFile(char* szDest) {
  if (szDest == nullptr) return 1;
  const ErRecord* const pzRecord = erGetRecord();
  if (pzRecord == nullptr) {
    szDest[0] = '\0';
    return 0;
  }
  std::memcpy(szDest, pzRecord->szStatFile, kErStatFileSize);
  szDest[kErStatFileSize - 1] = '\0';
  return 0;
}

ErRecord* erSetOutputCallBack(void* pUserData, ErOutputCallBack pfnOutput) {
  ErRecord* const pzRecord = erGetRecord();
  if (pzRecord == nullptr) return nullptr;
  pzRecord->pUserData = pUserData;
  pzRecord->pfnOutput = pfnOutput;
  return pzRecord;
}

void erGetOutputCallBack(void** ppUserData, ErOutputCallBack* ppfnOutput) {
  const ErRecord* const pzRecord = erGetRecord();
  if (ppUserData != nullptr) *ppUserData = pzRecord != nullptr ? pzRecord->pUserData : nullptr;
  if (ppfnOutput != nullptr) *ppfnOutput = pzRecord != nullptr ? pzRecord->pfnOutput : nullptr;
}

void erCopyRecord(const ErRecord* pzSrc, ErRecord* pzDst) {
  using namespace er_ErrorStack_cpp;
  if (pzDst == nullptr || pzDst == pzSrc) return;
  if (pzSrc != nullptr) {
    *pzDst = *pzSrc;
    return;
  }
  *pzDst = ErRecord{};
  std::lock_guard<std::mutex> zLock(g_zEnvMutex);
  pzDst->bImmediately = std::getenv("ER_IMMEDIATELY") != nullptr ? 1 : 0;
}
