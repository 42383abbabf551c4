// The file interface over a standard stream buffer that it owns.
#include "kfc_utility/KxuStreamBufFile.h"

#include <algorithm>
#include <ios>
#include <limits>

#include "kfc_utility/KxuException.h"

namespace KxuStreamBufFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuStreamBufFile";
constexpr std::ios_base::openmode kInOut = std::ios_base::in | std::ios_base::out;
}  // namespace KxuStreamBufFile_cpp

namespace kfc {

KxuStreamBufFile::KxuStreamBufFile(std::unique_ptr<std::streambuf> pzBuf) {
  AttachStreamBuf(std::move(pzBuf));
}

KxuStreamBufFile::~KxuStreamBufFile() {
  using namespace KxuStreamBufFile_cpp;
  constexpr const char* kName = "KxuStreamBufFile::~KxuStreamBufFile";
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignoring unexpected exception")
}

std::streambuf& KxuStreamBufFile::Buf() const {
  using namespace KxuStreamBufFile_cpp;
  if (m_pzBuf == nullptr) throw KxuRuntimeError("null access", kSrc, __LINE__);
  return *m_pzBuf;
}

void KxuStreamBufFile::AttachStreamBuf(std::unique_ptr<std::streambuf> pzBuf) {
  using namespace KxuStreamBufFile_cpp;
  constexpr const char* kName = "KxuStreamBufFile::AttachStreamBuf";
  try {
    if (pzBuf == nullptr) throw KxuRuntimeError("pzBuf != NULL", kSrc, __LINE__);
    Close();
    m_pzBuf = std::move(pzBuf);
    m_iPosition = 0;
    const std::streamoff iPos = m_pzBuf->pubseekoff(0, std::ios_base::cur, kInOut);
    if (iPos != std::streamoff(-1)) m_iPosition = static_cast<int64_t>(iPos);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuStreamBufFile::Close() {
  using namespace KxuStreamBufFile_cpp;
  constexpr const char* kName = "KxuStreamBufFile::Close";
  try {
    if (m_pzBuf == nullptr) return;
    OnFlush();
    m_pzBuf.reset();
    m_iPosition = 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::unique_ptr<std::streambuf> KxuStreamBufFile::DetachStreamBuf() {
  m_iPosition = 0;
  return std::move(m_pzBuf);
}

uint64_t KxuStreamBufFile::OnRead(void* lpBuf, uint64_t nCount) {
  const uint64_t nAsk =
      std::min<uint64_t>(nCount, static_cast<uint64_t>(std::numeric_limits<std::streamsize>::max()));
  const std::streamsize nGot =
      Buf().sgetn(static_cast<char*>(lpBuf), static_cast<std::streamsize>(nAsk));
  if (nGot <= 0) return 0;
  m_iPosition += nGot;
  return static_cast<uint64_t>(nGot);
}

void KxuStreamBufFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuStreamBufFile_cpp;
  std::streambuf& zBuf = Buf();
  const auto* pcNext = static_cast<const char*>(lpBuf);
  // The count is taken as signed, as the stream buffer takes it.
  int64_t nRemaining = static_cast<int64_t>(nCount);
  while (nRemaining > 0) {
    const std::streamsize nPut = zBuf.sputn(pcNext, nRemaining);
    if (nPut <= 0) throw KxuRuntimeError("failed to write all buffer", kSrc, __LINE__);
    nRemaining -= nPut;
    pcNext += nPut;
    m_iPosition += nPut;
  }
}

int64_t KxuStreamBufFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuStreamBufFile_cpp;
  std::streambuf& zBuf = Buf();
  std::ios_base::seekdir eDir = std::ios_base::cur;
  if (nFrom == 0) {
    eDir = std::ios_base::beg;
    m_iPosition = 0;
  } else if (nFrom == 2) {
    eDir = std::ios_base::end;
  }
  const std::streamoff iAnswer = zBuf.pubseekoff(offset, eDir, kInOut);
  if (iAnswer == std::streamoff(-1)) {
    throw KxuRuntimeError("pubseekoff was failed.", kSrc, __LINE__);
  }
  m_iPosition = eDir == std::ios_base::end ? static_cast<int64_t>(iAnswer) : m_iPosition + offset;
  return m_iPosition;
}

int64_t KxuStreamBufFile::OnGetPosition() const { return m_iPosition; }

void KxuStreamBufFile::OnFlush() { Buf().pubsync(); }

int64_t KxuStreamBufFile::OnGetLength() {
  using namespace KxuStreamBufFile_cpp;
  throw KxuRuntimeError("false", kSrc, __LINE__);
}

}  // namespace kfc
