// The file interface over a buffered stream of the run-time library.
#include "kfc_utility/KxuStdioFile.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "platform/pf_File.h"

namespace KxuStdioFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuStdioFile";

kfc::KxuString st_DefaultPath(const char* acPath) {
  return kfc::KxuString(acPath != nullptr ? acPath : "", kfc::KxuString::GetDefaultEncoding());
}
}  // namespace KxuStdioFile_cpp

namespace kfc {

KxuStdioFile::KxuStdioFile() : m_strPath(KxuStdioFile_cpp::st_DefaultPath(nullptr)) {}

KxuStdioFile::KxuStdioFile(std::FILE* pFile, const char* acPath)
    : m_pFile(pFile), m_strPath(KxuStdioFile_cpp::st_DefaultPath(acPath)) {}

KxuStdioFile::KxuStdioFile(const KxuString& strPath, const char* acMode)
    : m_strPath(KxuStdioFile_cpp::st_DefaultPath(nullptr)) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::KxuStdioFile";
  try {
    if (!Open(strPath, acMode)) {
      KfxThrowFileException(KxuFileException::generic, KxuString(strPath).GetString().c_str());
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuStdioFile::~KxuStdioFile() {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::~KxuStdioFile";
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignore unexpected exception")
}

void KxuStdioFile::HandleException(int32_t iLine) {
  using namespace KxuStdioFile_cpp;
  erLog("KxuStdioFile::HandleException", 0, "", kSrc, iLine);
  throw;
}

std::FILE* KxuStdioFile::Stream(int32_t iLine) const {
  using namespace KxuStdioFile_cpp;
  if (m_pFile == nullptr) throw KxuRuntimeError("m_pFile", kSrc, iLine);
  return m_pFile;
}

void KxuStdioFile::AttachFile(std::FILE* pFile, const char* acPath) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::AttachFile";
  try {
    Close();
    m_pFile = pFile;
    m_strPath = st_DefaultPath(acPath);
    m_iLastOperation = kNone;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxuStdioFile::Open(const KxuString& strPath, const char* acMode) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::Open";
  try {
    Close();
    m_strPath = strPath;
    // kfx_fopen takes the name in the default encoding and converts it to the
    // code page; open only when that round trip lands on the name itself, never
    // on a look-alike.
    std::string strAcp;
    if (!KfxGetExactAcpName(m_strPath, &strAcp)) return false;
    const std::string strName = KxuString(m_strPath).GetString();
    if (KxuString(strName, KxuString::GetDefaultEncoding()).GetAcpString() != strAcp) return false;
    m_pFile = kfx_fopen(strName.c_str(), acMode);
    if (m_pFile == nullptr) return false;
    m_iLastOperation = kNone;
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuStdioFile::Close() {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::Close";
  try {
    if (m_pFile == nullptr) return;
    std::fclose(m_pFile);
    m_pFile = nullptr;
    m_strPath = st_DefaultPath(nullptr);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::FILE* KxuStdioFile::DetachFile() {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::DetachFile";
  try {
    std::FILE* const pFile = Stream(__LINE__);
    m_pFile = nullptr;
    m_strPath = st_DefaultPath(nullptr);
    return pFile;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Each operation passes a library exception through HandleException first and
// then through its own boundary, so that the log shows both lines.

std::string KxuStdioFile::OnGetFilePath() const {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::OnGetFilePath";
  try {
    try {
      return KxuString(m_strPath).GetString();
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxuStdioFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::OnRead";
  try {
    try {
      std::FILE* const pFile = Stream(__LINE__);
      if (m_iLastOperation == kWrite) OnSeek(0, 1);
      m_iLastOperation = kRead;
      return std::fread(lpBuf, 1, nCount, pFile);
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuStdioFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::OnWrite";
  try {
    try {
      std::FILE* const pFile = Stream(__LINE__);
      if (m_iLastOperation == kRead) OnSeek(0, 1);
      m_iLastOperation = kWrite;
      const std::size_t nWrite = std::fwrite(lpBuf, 1, nCount, pFile);
      if (nWrite != static_cast<std::size_t>(nCount)) {
        throw KxuRuntimeError("nWrite == (size_t)nCount", kSrc, __LINE__);
      }
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuStdioFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::OnSeek";
  try {
    try {
      int32_t iWhence = SEEK_SET;
      switch (nFrom) {
        case 0: iWhence = SEEK_SET; break;
        case 1: iWhence = SEEK_CUR; break;
        case 2: iWhence = SEEK_END; break;
        default: throw KxuRuntimeError("unknown nFrom value.", kSrc, __LINE__);
      }
      std::FILE* const pFile = Stream(__LINE__);
      m_iLastOperation = kNone;
      pfSeekStream(pFile, offset, iWhence);
      return pfTellStream(pFile);
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuStdioFile::OnGetPosition() const {
  using namespace KxuStdioFile_cpp;
  constexpr const char* kName = "KxuStdioFile::OnGetPosition";
  try {
    try {
      return pfTellStream(Stream(__LINE__));
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuStdioFile::OnFlush() {
  try {
    std::fflush(Stream(__LINE__));
  } catch (KxuException&) {
    HandleException(__LINE__);
  }
}

int64_t KxuStdioFile::OnGetLength() { return GetLengthBySeek(); }

}  // namespace kfc
