// The file interface over an operating-system file handle of a scratch file.
#include "kfc_utility/KxuWinFile.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"

namespace KxuWinFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuWinFile";

kfc::KxuString st_DefaultPath(const char* acPath) {
  return kfc::KxuString(acPath != nullptr ? acPath : "", kfc::KxuString::GetDefaultEncoding());
}
}  // namespace KxuWinFile_cpp

// Each operation passes a library exception through HandleException first and
// then through its own boundary, so that the log shows both lines.

namespace kfc {

KxuWinFile::KxuWinFile() : m_strPath(KxuWinFile_cpp::st_DefaultPath(nullptr)) {}

KxuWinFile::KxuWinFile(PfFileHandle hFile, const char* acPath)
    : m_hFile(hFile), m_strPath(KxuWinFile_cpp::st_DefaultPath(acPath)) {}

KxuWinFile::KxuWinFile(const KxuString& strPath)
    : m_strPath(KxuWinFile_cpp::st_DefaultPath(nullptr)) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::KxuWinFile";
  try {
    if (!Open(strPath)) {
      KfxThrowFileException(KxuFileException::generic, KxuString(strPath).GetString().c_str());
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuWinFile::~KxuWinFile() {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::~KxuWinFile";
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignore unexpected exception")
}

void KxuWinFile::HandleException(int32_t iLine) {
  using namespace KxuWinFile_cpp;
  erLog("KxuWinFile::HandleException", 0, "", kSrc, iLine);
  throw;
}

void KxuWinFile::AttachFile(PfFileHandle hFile, const char* acPath) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::AttachFile";
  try {
    Close();
    m_hFile = hFile;
    m_strPath = st_DefaultPath(acPath);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxuWinFile::Open(const KxuString& strPath) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::Open";
  try {
    Close();
    m_strPath = strPath;
    std::string strAcp;
    if (!KfxGetExactAcpName(m_strPath, &strAcp)) return false;
    PfFileHandle hFile = kPfInvalidFile;
    pfCreateScratchFile(strAcp.c_str(), true, &hFile);
    m_hFile = hFile;
    return IsOpened();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinFile::Close() {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::Close";
  try {
    OnClose();
    if (!IsOpened()) return;
    pfCloseFile(m_hFile);
    m_hFile = kPfInvalidFile;
    m_strPath = st_DefaultPath(nullptr);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

PfFileHandle KxuWinFile::DetachFile() {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::DetachFile";
  try {
    if (!IsOpened()) throw KxuRuntimeError("m_hFile != INVALID_HANDLE_VALUE", kSrc, __LINE__);
    const PfFileHandle hFile = m_hFile;
    m_hFile = kPfInvalidFile;
    m_strPath = st_DefaultPath(nullptr);
    return hFile;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinFile::OnClose() {}

std::string KxuWinFile::OnGetFilePath() const {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::OnGetFilePath";
  try {
    try {
      return KxuString(m_strPath).GetString();
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxuWinFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::OnRead";
  try {
    try {
      uint64_t nRead = 0;
      const int32_t iRet = pfReadFile(m_hFile, lpBuf, nCount, &nRead) == 0 ? 1 : 0;
      if (iRet == 0) throw KxuRuntimeError("iRet != 0", kSrc, __LINE__);
      return nRead;
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::OnWrite";
  try {
    try {
      uint64_t liNumberOfBytesWritten = 0;
      const int32_t iRet = pfWriteFile(m_hFile, lpBuf, nCount, &liNumberOfBytesWritten) == 0 ? 1 : 0;
      if (iRet == 0) throw KxuRuntimeError("iRet != 0", kSrc, __LINE__);
      if (liNumberOfBytesWritten != nCount) {
        throw KxuRuntimeError("liNumberOfBytesWritten == (size_t)nCount", kSrc, __LINE__);
      }
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuWinFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuWinFile_cpp;
  constexpr const char* kName = "KxuWinFile::OnSeek";
  try {
    try {
      if (nFrom < 0 || nFrom > 2) throw KxuRuntimeError("unknown nFrom value.", kSrc, __LINE__);
      int64_t iNewPos = -1;
      pfSeekFile(m_hFile, offset, nFrom, &iNewPos);
      return iNewPos;
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuWinFile::OnGetPosition() const {
  int64_t iPos = -1;
  pfSeekFile(m_hFile, 0, 1, &iPos);
  return iPos;
}

void KxuWinFile::OnFlush() { pfFlushFile(m_hFile); }

int64_t KxuWinFile::OnGetLength() {
  uint64_t nSize = 0;
  if (pfGetFileSize(m_hFile, &nSize) != 0) return -1;
  return static_cast<int64_t>(nSize);
}

}  // namespace kfc
