// A scratch file that can switch to a memory mapping.
#include "kfc_utility/KxuWinMappedFile.h"

#include <cstring>

#include "kfc_utility/KxuException.h"

namespace KxuWinMappedFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuWinMappedFile";

bool st_Covers(const kfc::KxuWinMappedFile::MappedView& zView, uint64_t position, uint64_t size) {
  return zView.pBase != nullptr && zView.uFirst <= position && position <= zView.uLast &&
         size <= zView.uLast - position;
}
}  // namespace KxuWinMappedFile_cpp

namespace kfc {

KxuWinMappedFile::KxuWinMappedFile() = default;

KxuWinMappedFile::KxuWinMappedFile(PfFileHandle hFile, const char* acPath)
    : KxuWinFile(hFile, acPath) {}

KxuWinMappedFile::KxuWinMappedFile(const KxuString& strPath) : KxuWinFile(strPath) {}

KxuWinMappedFile::~KxuWinMappedFile() {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::~KxuWinMappedFile";
  // Here, not in the base destructor, where OnClose would no longer reach the mapping.
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignore unexpected exception")
}

void KxuWinMappedFile::UnmapView(MappedView& zView) {
  pfUnmapView(zView.pBase, zView.uLast - zView.uFirst);
  zView = MappedView{};
}

bool KxuWinMappedFile::PrepareFileMapping(uint64_t nSize, bool bReadOnly) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::PrepareFileMapping";
  try {
    try {
      if (!IsOpened()) return false;
      OnFlush();
      CloseFileMapping();
      int64_t iPos = 0;
      pfSeekFile(GetHandle(), 0, 1, &iPos);
      m_iKeptPosition = iPos;
      const uint64_t nGranularity = pfGetAllocationGranularity();
      const uint64_t nMapSize = nSize != 0 && nSize < nGranularity ? nGranularity : nSize;
      PfFileMapping* pzMapping = nullptr;
      if (pfCreateFileMapping(GetHandle(), nMapSize, bReadOnly, &pzMapping) != 0) return false;
      m_pzMapping.reset(pzMapping);
      m_nMappingSize = nMapSize;
      m_bReadOnly = bReadOnly;
      return true;
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinMappedFile::CloseFileMapping() {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::CloseFileMapping";
  try {
    UnmapView(m_zReadView);
    UnmapView(m_zWriteView);
    if (!IsMapped()) return;
    m_pzMapping.reset();
    m_nMappingSize = 0;
    m_bReadOnly = true;
    int64_t iIgnored = 0;
    pfSeekFile(GetHandle(), m_iKeptPosition, 0, &iIgnored);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint8_t* KxuWinMappedFile::GetMappedPointer(uint64_t position, uint64_t size, MappedView& zView,
                                            bool bReadOnly) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::GetMappedPointer";
  try {
    if (!IsMapped() || (!bReadOnly && m_bReadOnly) || m_bPointerOut) return nullptr;
    if (size > m_nMappingSize || position > m_nMappingSize - size) return nullptr;
    if (!st_Covers(zView, position, size)) {
      // With a 64-bit address space one view spans the whole mapping, so a view
      // is made again only after the mapping grows; windows of a few units made
      // containers that jump about the file remap on nearly every access.
      UnmapView(zView);
      void* pBase = nullptr;
      if (pfMapView(m_pzMapping.get(), 0, m_nMappingSize, bReadOnly, &pBase) != 0) return nullptr;
      zView = MappedView{static_cast<uint8_t*>(pBase), 0, m_nMappingSize};
    }
    m_bPointerOut = true;
    return zView.pBase + (position - zView.uFirst);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxuWinMappedFile::OnRead(void* lpBuf, uint64_t nCount) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnRead";
  try {
    try {
      if (!IsMapped()) return KxuWinFile::OnRead(lpBuf, nCount);
      const int64_t position = OnGetPosition();
      const uint8_t* const p = OnGetDirectBuffer(true, static_cast<uint64_t>(position), nCount);
      if (p == nullptr) throw KxuRuntimeError("fail to get view.", kSrc, __LINE__);
      std::memcpy(lpBuf, p, nCount);
      OnReleaseDirectBuffer();
      OnSeek(position + static_cast<int64_t>(nCount), 0);
      return nCount;
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinMappedFile::OnWrite(const void* lpBuf, uint64_t nCount) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnWrite";
  try {
    try {
      if (!IsMapped()) return KxuWinFile::OnWrite(lpBuf, nCount);
      const int64_t position = OnGetPosition();
      uint8_t* const p = OnGetDirectBuffer(false, static_cast<uint64_t>(position), nCount);
      if (p == nullptr) throw KxuRuntimeError("fail to get view.", kSrc, __LINE__);
      std::memcpy(p, lpBuf, nCount);
      OnReleaseDirectBuffer();
      OnSeek(position + static_cast<int64_t>(nCount), 0);
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuWinMappedFile::OnSeek(int64_t offset, int32_t nFrom) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnSeek";
  try {
    try {
      if (!IsMapped()) return KxuWinFile::OnSeek(offset, nFrom);
      int64_t iBase = 0;
      switch (nFrom) {
        case 0: iBase = 0; break;
        case 1: iBase = m_iKeptPosition; break;
        case 2: iBase = OnGetLength(); break;
        default: throw KxuRuntimeError("unknown nFrom value.", kSrc, __LINE__);
      }
      int64_t iTarget = 0;
      if (__builtin_add_overflow(iBase, offset, &iTarget)) {
        throw KxuRuntimeError("offset within range", kSrc, __LINE__);
      }
      m_iKeptPosition = iTarget;
      return m_iKeptPosition;
    } catch (KxuException&) {
      HandleException(__LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxuWinMappedFile::OnGetPosition() const {
  if (!IsMapped()) return KxuWinFile::OnGetPosition();
  return m_iKeptPosition;
}

void KxuWinMappedFile::OnFlush() {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnFlush";
  try {
    if (!IsMapped()) return KxuWinFile::OnFlush();
    UnmapView(m_zWriteView);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint8_t* KxuWinMappedFile::OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnGetDirectBuffer";
  try {
    return GetMappedPointer(position, size, bReadOnly ? m_zReadView : m_zWriteView, bReadOnly);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuWinMappedFile::OnReleaseDirectBuffer() { m_bPointerOut = false; }

void KxuWinMappedFile::OnClose() {
  using namespace KxuWinMappedFile_cpp;
  constexpr const char* kName = "KxuWinMappedFile::OnClose";
  try {
    CloseFileMapping();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
