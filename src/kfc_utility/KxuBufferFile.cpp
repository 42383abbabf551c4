// A fixed-size buffer in front of another file.
#include "kfc_utility/KxuBufferFile.h"

#include <algorithm>
#include <cstring>

#include "kfc_utility/KxuException.h"

namespace KxuBufferFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuBufferFile";
}  // namespace KxuBufferFile_cpp

namespace kfc {

KxuBufferFile::KxuBufferFile(KxuFile* pzFile, int32_t nBufferSize)
    : m_nBufferSize(nBufferSize), m_pzFile(pzFile) {
  using namespace KxuBufferFile_cpp;
  if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
  if (nBufferSize <= 0) throw KxuRuntimeError("nBufferSize > 0", kSrc, __LINE__);
}

KxuBufferFile::~KxuBufferFile() {
  using namespace KxuBufferFile_cpp;
  constexpr const char* kName = "KxuBufferFile::~KxuBufferFile";
  try {
    OnFlush();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "KxuBufferFile::Flush")
}

void KxuBufferFile::StartTransfer(bool bLoading) {
  if (m_pBuffer != nullptr) return;
  const uint64_t nSize = static_cast<uint64_t>(m_nBufferSize);
  m_pBuffer = std::make_unique_for_overwrite<uint8_t[]>(nSize);
  m_bLoading = bLoading;
  // Loading starts with nothing buffered, storing with the whole buffer free.
  m_uCurrent = bLoading ? nSize : 0;
  m_uLimit = nSize;
}

uint64_t KxuBufferFile::ReadInner(uint8_t* pDest, uint64_t nWant, bool bStopEarly,
                                  uint64_t nEnough) {
  uint64_t nArrived = 0;
  do {
    const uint64_t nGot = m_pzFile->OnRead(pDest + nArrived, nWant - nArrived);
    if (nGot == 0) break;
    nArrived += std::min(nGot, nWant - nArrived);
  } while (nArrived < nWant && !(bStopEarly && nArrived >= nEnough));
  return nArrived;
}

uint64_t KxuBufferFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuBufferFile_cpp;
  constexpr const char* kName = "KxuBufferFile::OnRead";
  try {
    StartTransfer(true);
    if (nCount == 0) return 0;
    if (lpBuf == nullptr) throw KxuRuntimeError("lpBuf != NULL", kSrc, __LINE__);
    if (!IsLoading()) throw KxuRuntimeError("IsLoading()", kSrc, __LINE__);
    auto* const pOut = static_cast<uint8_t*>(lpBuf);
    const uint64_t nCapacity = static_cast<uint64_t>(m_nBufferSize);

    const uint64_t nBuffered = std::min(nCount, m_uLimit - m_uCurrent);
    std::memcpy(pOut, m_pBuffer.get() + m_uCurrent, nBuffered);
    m_uCurrent += nBuffered;
    uint64_t nRemaining = nCount - nBuffered;
    if (nRemaining == 0) return nCount;

    // Whole multiples of the buffer go straight into the caller's memory.
    const uint64_t nDirect = nRemaining - nRemaining % nCapacity;
    const uint64_t nDirectGot = ReadInner(pOut + nBuffered, nDirect, false, 0);
    nRemaining -= nDirectGot;
    if (nDirectGot == nDirect) {
      const uint64_t nWant = std::max(nCapacity, nRemaining);
      const uint64_t nRefill = ReadInner(m_pBuffer.get(), nWant, true, nRemaining);
      m_uCurrent = 0;
      m_uLimit = nRefill;
      const uint64_t nTail = std::min(nRefill, nRemaining);
      std::memcpy(pOut + (nCount - nRemaining), m_pBuffer.get(), nTail);
      m_uCurrent = nTail;
      nRemaining -= nTail;
    }
    return nCount - nRemaining;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuBufferFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuBufferFile_cpp;
  constexpr const char* kName = "KxuBufferFile::OnWrite";
  try {
    StartTransfer(false);
    if (nCount == 0) return;
    if (lpBuf == nullptr) throw KxuRuntimeError("lpBuf != NULL", kSrc, __LINE__);
    if (!IsStoring()) throw KxuRuntimeError("IsStoring()", kSrc, __LINE__);
    const auto* const pIn = static_cast<const uint8_t*>(lpBuf);
    const uint64_t nCapacity = static_cast<uint64_t>(m_nBufferSize);

    const uint64_t nFits = std::min(nCount, m_uLimit - m_uCurrent);
    std::memcpy(m_pBuffer.get() + m_uCurrent, pIn, nFits);
    m_uCurrent += nFits;
    if (nFits == nCount) return;

    OnFlush();
    const uint64_t nRest = nCount - nFits;
    const uint64_t nTail = nRest % nCapacity;
    m_pzFile->OnWrite(pIn + nFits, nRest - nTail);
    std::memcpy(m_pBuffer.get(), pIn + (nCount - nTail), nTail);
    m_uCurrent = nTail;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuBufferFile::OnSeek(int64_t offset, int32_t nFrom) {
  OnFlush();
  return m_pzFile->OnSeek(offset, nFrom);
}

int64_t KxuBufferFile::OnGetPosition() const {
  const int64_t iInner = m_pzFile->OnGetPosition();
  if (m_bLoading) return iInner - static_cast<int64_t>(m_uLimit - m_uCurrent);
  return iInner + static_cast<int64_t>(m_uCurrent);
}

void KxuBufferFile::OnFlush() {
  using namespace KxuBufferFile_cpp;
  constexpr const char* kName = "KxuBufferFile::OnFlush";
  try {
    if (m_bLoading) {
      if (m_uCurrent != m_uLimit) {
        m_pzFile->OnSeek(-static_cast<int64_t>(m_uLimit - m_uCurrent), 1);
      }
      m_uCurrent = m_uLimit;
      return;
    }
    if (m_uCurrent != 0) {
      m_pzFile->OnWrite(m_pBuffer.get(), m_uCurrent);
    }
    m_uCurrent = 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuBufferFile::OnGetLength() {
  const int64_t iInner = m_pzFile->OnGetLength();
  if (m_bLoading) return iInner;
  return std::max(iInner, OnGetPosition());
}

std::string KxuBufferFile::OnGetFilePath() const { return m_pzFile->OnGetFilePath(); }

uint8_t* KxuBufferFile::OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) {
  return m_pzFile->OnGetDirectBuffer(bReadOnly, position, size);
}

void KxuBufferFile::OnReleaseDirectBuffer() { m_pzFile->OnReleaseDirectBuffer(); }

}  // namespace kfc
