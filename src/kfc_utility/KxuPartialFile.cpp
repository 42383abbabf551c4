// A window onto the bytes between two offsets of another file.
#include "kfc_utility/KxuPartialFile.h"

#include <algorithm>
#include <limits>

#include "kfc_utility/KxuException.h"

namespace KxuPartialFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuPartialFile";
constexpr uint64_t kMaxOffset = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

// The inner position as an offset; a negative one is outside every slice.
bool st_GetInnerOffset(const kfc::KxuFile& zFile, uint64_t* puOffset) {
  const int64_t iPos = zFile.OnGetPosition();
  if (iPos < 0) return false;
  *puOffset = static_cast<uint64_t>(iPos);
  return true;
}
}  // namespace KxuPartialFile_cpp

namespace kfc {

KxuPartialFile::KxuPartialFile(KxuFile* pzFile, uint64_t uStart, uint64_t uEnd)
    : KxuPartialFile(kModeRead, pzFile, uStart, uEnd, kUnlimited) {}

KxuPartialFile::KxuPartialFile(int32_t iMode, KxuFile* pzFile, uint64_t uStart, uint64_t uEnd,
                               uint64_t uWriteLimit)
    : m_pzFile(pzFile), m_iMode(iMode), m_uStart(uStart), m_uEnd(uEnd),
      m_uWriteLimit(uWriteLimit) {
  using namespace KxuPartialFile_cpp;
  if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
  // Positions and lengths are signed 64-bit numbers; a slice must be expressible in them.
  if (uStart > uEnd || uEnd > kMaxOffset) throw KxuRuntimeError("uStart <= uEnd", kSrc, __LINE__);
}

KxuPartialFile::~KxuPartialFile() = default;

uint64_t KxuPartialFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuPartialFile_cpp;
  constexpr const char* kName = "KxuPartialFile::OnRead";
  try {
    if (!IsReadable()) throw KxuRuntimeError("IsReadable()", kSrc, __LINE__);
    uint64_t uPos = 0;
    if (!st_GetInnerOffset(*m_pzFile, &uPos) || uPos < m_uStart || uPos >= m_uEnd) return 0;
    return m_pzFile->OnRead(lpBuf, std::min(nCount, m_uEnd - uPos));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuPartialFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuPartialFile_cpp;
  constexpr const char* kName = "KxuPartialFile::OnWrite";
  try {
    if (!IsWritable()) throw KxuRuntimeError("IsWritable()", kSrc, __LINE__);
    uint64_t uPos = 0;
    const bool bInside = st_GetInnerOffset(*m_pzFile, &uPos) && uPos >= m_uStart &&
                         uPos <= kMaxOffset && nCount <= kMaxOffset - uPos;
    const uint64_t uNewEnd = bInside ? uPos + nCount : 0;
    if (!bInside || m_uWriteLimit < uNewEnd) {
      throw KxuRuntimeError("Some data cannot be written.", kSrc, __LINE__);
    }
    if (nCount == 0) return;
    m_pzFile->OnWrite(lpBuf, nCount);
    m_uEnd = std::max(m_uEnd, uNewEnd);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuPartialFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuPartialFile_cpp;
  constexpr const char* kName = "KxuPartialFile::OnSeek";
  try {
    int64_t iResult = 0;
    if (nFrom == 1) {
      iResult = m_pzFile->OnSeek(offset, 1);
    } else {
      const int64_t iBase = static_cast<int64_t>(nFrom == 2 ? m_uEnd : m_uStart);
      int64_t iTarget = 0;
      if (__builtin_add_overflow(iBase, offset, &iTarget)) {
        throw KxuRuntimeError("offset within range", kSrc, __LINE__);
      }
      iResult = m_pzFile->OnSeek(iTarget, 0);
    }
    return iResult - static_cast<int64_t>(m_uStart);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuPartialFile::OnGetPosition() const {
  return m_pzFile->OnGetPosition() - static_cast<int64_t>(m_uStart);
}

void KxuPartialFile::OnFlush() { m_pzFile->OnFlush(); }

int64_t KxuPartialFile::OnGetLength() { return static_cast<int64_t>(m_uEnd - m_uStart); }

uint8_t* KxuPartialFile::OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) {
  const uint64_t uLength = m_uEnd - m_uStart;
  if (size == 0 || position > uLength || size > uLength - position) return nullptr;
  return m_pzFile->OnGetDirectBuffer(bReadOnly, m_uStart + position, size);
}

void KxuPartialFile::OnReleaseDirectBuffer() { m_pzFile->OnReleaseDirectBuffer(); }

}  // namespace kfc
