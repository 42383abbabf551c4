// A growable file in memory, held in equal blocks.
#include "kfc_utility/KxuMemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "kfc_utility/KxuException.h"

namespace KxuMemFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuMemFile";
constexpr uint64_t kMaxLength = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
}  // namespace KxuMemFile_cpp

namespace kfc {

KxuMemFile::KxuMemFile(uint64_t nBlockSize, void* pFirstBlock)
    : m_nBlockSize(nBlockSize), m_pFirstBlock(pFirstBlock) {}

KxuMemFile::~KxuMemFile() {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::~KxuMemFile";
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignore unexpected exception")
}

uint8_t* KxuMemFile::Block(uint64_t nIndex) const {
  if (m_pFirstBlock == nullptr) return static_cast<uint8_t*>(m_vecBlocks[nIndex]);
  if (nIndex == 0) return static_cast<uint8_t*>(m_pFirstBlock);
  return static_cast<uint8_t*>(m_vecBlocks[nIndex - 1]);
}

void KxuMemFile::CopyOut(uint8_t* pBytes, uint64_t nCount) {
  uint64_t uDone = 0;
  while (uDone < nCount) {
    const uint64_t uAt = m_uPosition + uDone;
    const uint64_t uOffset = uAt % m_nBlockSize;
    const uint64_t nPiece = std::min(m_nBlockSize - uOffset, nCount - uDone);
    MemCopy(pBytes + uDone, Block(uAt / m_nBlockSize) + uOffset, nPiece);
    uDone += nPiece;
  }
}

void KxuMemFile::CopyIn(const uint8_t* pBytes, uint64_t nCount) {
  uint64_t uDone = 0;
  while (uDone < nCount) {
    const uint64_t uAt = m_uPosition + uDone;
    const uint64_t uOffset = uAt % m_nBlockSize;
    const uint64_t nPiece = std::min(m_nBlockSize - uOffset, nCount - uDone);
    MemCopy(Block(uAt / m_nBlockSize) + uOffset, pBytes + uDone, nPiece);
    uDone += nPiece;
  }
}

void KxuMemFile::ZeroFill(uint64_t uFrom, uint64_t uTo) {
  for (uint64_t uAt = uFrom; uAt < uTo;) {
    const uint64_t uOffset = uAt % m_nBlockSize;
    const uint64_t nPiece = std::min(m_nBlockSize - uOffset, uTo - uAt);
    std::memset(Block(uAt / m_nBlockSize) + uOffset, 0, nPiece);
    uAt += nPiece;
  }
}

uint64_t KxuMemFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::OnRead";
  try {
    const uint64_t uLength = static_cast<uint64_t>(m_iLength);
    if (nCount == 0 || m_uPosition >= uLength) return 0;
    const uint64_t n = std::min(nCount, uLength - m_uPosition);
    CopyOut(static_cast<uint8_t*>(lpBuf), n);
    m_uPosition += n;
    return n;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuMemFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::OnWrite";
  try {
    if (nCount == 0) return;
    // A file longer than a signed 64-bit length cannot be described; treat it as full.
    if (m_uPosition > kMaxLength || nCount > kMaxLength - m_uPosition) KfxThrowMemoryException();
    const uint64_t uNewPosition = m_uPosition + nCount;
    if (m_nCapacity < uNewPosition) GrowFile(uNewPosition);
    // A write past the length leaves no stale heap bytes in the gap for a later read.
    if (m_uPosition > static_cast<uint64_t>(m_iLength)) ZeroFill(static_cast<uint64_t>(m_iLength), m_uPosition);
    CopyIn(static_cast<const uint8_t*>(lpBuf), nCount);
    m_uPosition = uNewPosition;
    m_iLength = std::max(m_iLength, static_cast<int64_t>(uNewPosition));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuMemFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::OnSeek";
  try {
    int64_t iBase = 0;
    switch (nFrom) {
      case 0: iBase = 0; break;
      case 1: iBase = static_cast<int64_t>(std::min(m_uPosition, kMaxLength)); break;
      case 2: iBase = m_iLength; break;
      default: return -1;
    }
    int64_t iTarget = 0;
    // The position is unsigned: a target before the start would wrap to a huge one.
    if (__builtin_add_overflow(iBase, offset, &iTarget) || iTarget < 0) return -1;
    m_uPosition = static_cast<uint64_t>(iTarget);
    return iTarget;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuMemFile::OnGetPosition() const { return static_cast<int64_t>(m_uPosition); }

void KxuMemFile::OnFlush() {}

int64_t KxuMemFile::OnGetLength() { return m_iLength; }

void* KxuMemFile::Alloc(uint64_t nSize) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::Alloc";
  try {
    return std::malloc(nSize);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void* KxuMemFile::Realloc(void* pBlock, uint64_t nSize) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::Realloc";
  try {
    return std::realloc(pBlock, nSize);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuMemFile::MemCopy(void* pDest, const void* pSrc, uint64_t nCount) {
  std::memcpy(pDest, pSrc, nCount);
}

void KxuMemFile::Free(void* pBlock) { std::free(pBlock); }

void KxuMemFile::GrowFile(uint64_t nRequired) {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::GrowFile";
  try {
    if (m_nCapacity >= nRequired) return;
    if (m_nBlockSize == 0) KfxThrowMemoryException();
    const uint64_t nMissing = nRequired - m_nCapacity;
    const uint64_t nBlocks = nMissing / m_nBlockSize + (nMissing % m_nBlockSize != 0 ? 1 : 0);
    if (nBlocks > (std::numeric_limits<uint64_t>::max() - m_nCapacity) / m_nBlockSize) {
      KfxThrowMemoryException();
    }
    const bool bLendFirst = m_pFirstBlock != nullptr && m_nCapacity == 0;
    const uint64_t nToAlloc = nBlocks - (bLendFirst ? 1 : 0);
    std::vector<void*> vecNew;
    try {
      // Reserved up front so that appending below cannot fail after allocating;
      // at least doubled, since a file written in small pieces grows a block at
      // a time and an exact reserve would copy the whole table on every block.
      vecNew.reserve(nToAlloc);
      const std::size_t nWanted = m_vecBlocks.size() + nToAlloc;
      if (nWanted > m_vecBlocks.capacity()) m_vecBlocks.reserve(std::max(nWanted, 2 * m_vecBlocks.capacity()));
    } catch (const std::exception&) {
      KfxThrowMemoryException();
    }
    try {
      for (uint64_t i = 0; i < nToAlloc; ++i) {
        void* const pBlock = Alloc(m_nBlockSize);
        if (pBlock == nullptr) KfxThrowMemoryException();
        vecNew.push_back(pBlock);
      }
    } catch (...) {
      for (void* const pNew : vecNew) Free(pNew);
      throw;
    }
    m_vecBlocks.insert(m_vecBlocks.end(), vecNew.begin(), vecNew.end());
    m_nCapacity += nBlocks * m_nBlockSize;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuMemFile::Close() {
  using namespace KxuMemFile_cpp;
  constexpr const char* kName = "KxuMemFile::Close";
  try {
    if (m_bOwnsBlocks) {
      for (void* const pBlock : m_vecBlocks) Free(pBlock);
    }
    m_vecBlocks.clear();
    m_nBlockSize = 0;
    m_uPosition = 0;
    m_nCapacity = 0;
    m_iLength = 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
