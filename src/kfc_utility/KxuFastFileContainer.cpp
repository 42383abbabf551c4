// The fast file container: blocks in a data file, reused best-fit through a
// range tree of free blocks kept in an index file, both normally mapped.
#include "kfc_utility/KxuFastFileContainer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "kfc_utility/KxuWinMappedFile.h"
#include "platform/pf_Mapping.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxuFastFileContainer_cpp {

using Position = kfc::KxuFastFileContainer::Position;

constexpr const char* kSrc = "src/kfc_utility/KxuFastFileContainer";
constexpr uint64_t kMaxPosition = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
constexpr uint64_t kPositionSize = 8;
// Block size, file size and the trailing own position.
constexpr uint64_t kBlockOverhead = 24;
// A free block is split only when at least this much would be left over, so
// that no tiny fragments are made.
constexpr uint64_t kMinSplitRest = 50;
constexpr uint64_t kNodeSize = 360;
constexpr uint64_t kNodeEntriesOffset = 40;
constexpr uint32_t kMinOrder = 2;
constexpr uint32_t kMaxOrder = 20;
constexpr int kMaxSlotProbes = 10;
// The multiplier of the free-slot probe; any value that scatters the probes will do.
constexpr double kProbeStep = 0.31415926;
// Kept mapped beyond the data end (data) and beyond the used slots (index: an
// operation adds at most two nodes); both mappings grow by 1/32 on top.
constexpr uint64_t kDataMappingReserve = 1024;
constexpr uint64_t kIndexMappingReserve = 1032;
constexpr uint64_t kInitialMappingSize = 1024;
constexpr Position kAllKeys = std::numeric_limits<Position>::max();

[[noreturn]] void st_Raise(const char* acCondition, int32_t iLine) {
  throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

uint64_t st_Add(uint64_t a, uint64_t b, const char* acCondition, int32_t iLine) {
  uint64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) st_Raise(acCondition, iLine);
  return sum;
}

void st_PutPosition(uint8_t* pBytes, Position iValue) {
  for (uint64_t i = 0; i < kPositionSize; ++i) pBytes[i] = static_cast<uint8_t>(iValue >> (8 * i));
}

Position st_GetPosition(const uint8_t* pBytes) {
  Position iValue = 0;
  for (uint64_t i = kPositionSize; i-- > 0;) iValue = (iValue << 8) | pBytes[i];
  return iValue;
}

void st_Seek(kfc::KxuFile* pzFile, Position iPos) {
  if (iPos > kMaxPosition) st_Raise("iPos <= INT64_MAX", __LINE__);
  const int64_t iTarget = static_cast<int64_t>(iPos);
  if (pzFile->OnSeek(iTarget, 0) != iTarget) st_Raise("OnSeek(iPos, 0) == iPos", __LINE__);
}

uint64_t st_GetPositionOf(const kfc::KxuFile& zFile) {
  const int64_t iPos = zFile.OnGetPosition();
  if (iPos < 0) st_Raise("OnGetPosition() >= 0", __LINE__);
  return static_cast<uint64_t>(iPos);
}

// The mapped file behind pzFile when it is one and can be (or is) mapped.
kfc::KxuWinMappedFile* st_PrepareMapping(kfc::KxuFile* pzFile, uint64_t* pnMappingSize) {
  auto* const pzMapped = dynamic_cast<kfc::KxuWinMappedFile*>(pzFile);
  if (pzMapped == nullptr) return nullptr;
  if (pzMapped->IsMapped()) {
    *pnMappingSize = 0;
    return pzMapped;
  }
  if (!pzMapped->PrepareFileMapping(kInitialMappingSize, false)) return nullptr;
  *pnMappingSize = std::max(kInitialMappingSize, pfGetAllocationGranularity());
  return pzMapped;
}

// Grows a mapping to nSize when it holds less than nNeeded; gives the mapping
// up for good when it cannot be grown.
void st_GrowMapping(kfc::KxuWinMappedFile** ppzMapped, bool* pbGivenUp, uint64_t* pnMappingSize,
                    uint64_t nNeeded, uint64_t nSize) {
  if (*ppzMapped == nullptr || *pbGivenUp || *pnMappingSize >= nNeeded) return;
  if ((*ppzMapped)->PrepareFileMapping(nSize, false)) {
    *pnMappingSize = std::max(nSize, pfGetAllocationGranularity());
    return;
  }
  *ppzMapped = nullptr;
  *pbGivenUp = true;
}

}  // namespace KxuFastFileContainer_cpp

namespace kfc {

KxuFastFileContainer::PartialFileImpl::PartialFileImpl(int32_t iMode, KxuFile* pzDataFile,
                                                       uint64_t uStart, uint64_t uEnd,
                                                       KxuFastFileContainer* pzOwner)
    : KxuPartialFile(iMode, pzDataFile, uStart, uEnd, uEnd), m_pzOwner(pzOwner) {}

KxuFastFileContainer::PartialFileImpl::~PartialFileImpl() { m_pzOwner->m_bLocked = false; }

KxuFastFileContainer::KxuFastFileContainer(KxuFile* pzDataFile, KxuFile* pzIndexFile, int iOrder) {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "KxuFastFileContainer::KxuFastFileContainer";
  try {
    if (pzDataFile == nullptr || pzIndexFile == nullptr) {
      st_Raise("pzDataFile != NULL && pzIndexFile != NULL", __LINE__);
    }
    // Block positions count from the start of the file: the formats begin at 0.
    if (pzDataFile->OnGetPosition() != 0 || pzIndexFile->OnGetPosition() != 0) {
      st_Raise("OnGetPosition() == 0", __LINE__);
    }
    m_pzMappedDataFile = st_PrepareMapping(pzDataFile, &m_nDataMappingSize);
    m_bDataMappingGivenUp = m_pzMappedDataFile == nullptr;
    m_pzMappedIndexFile = st_PrepareMapping(pzIndexFile, &m_nIndexMappingSize);
    m_bIndexMappingGivenUp = m_pzMappedIndexFile == nullptr;
    Initialize(pzDataFile, pzIndexFile, iOrder);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuFastFileContainer::~KxuFastFileContainer() = default;

void KxuFastFileContainer::Initialize(KxuFile* pzDataFile, KxuFile* pzIndexFile, int iOrder) {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "KxuFastFileContainer::Initialize";
  try {
    m_nOrder = std::clamp(static_cast<uint32_t>(iOrder) & ~uint32_t{1}, kMinOrder, kMaxOrder);
    m_pzDataFile = pzDataFile;
    m_pzIndexFile = pzIndexFile;
    const uint8_t acZeros[kPositionSize] = {};
    m_pzDataFile->OnWrite(acZeros, kPositionSize);
    m_iDataEnd = st_GetPositionOf(*m_pzDataFile);
    m_pzIndexFile->OnWrite(acZeros, kPositionSize);
    m_nIndexNodeCount = 0;
    m_nIndexSlotCount = 0;
    m_iIndexRoot = 0;
    IndexNode zRoot;
    zRoot.iSelf = AllocateIndexNode();
    zRoot.bInUse = true;
    zRoot.iLow = 0;
    zRoot.iHigh = kAllKeys;
    WriteIndexNode(zRoot);
    m_iIndexRoot = zRoot.iSelf;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuFastFileContainer::EnsureMappingCapacity(uint64_t nExtra) {
  using namespace KxuFastFileContainer_cpp;
  const uint64_t nDataNeeded = st_Add(st_Add(m_iDataEnd, nExtra, "data size fits", __LINE__),
                                      kDataMappingReserve, "data size fits", __LINE__);
  st_GrowMapping(&m_pzMappedDataFile, &m_bDataMappingGivenUp, &m_nDataMappingSize, nDataNeeded,
                 std::max(nDataNeeded, m_iDataEnd + m_iDataEnd / 32));
  const uint64_t nUsed = m_nIndexSlotCount * kNodeSize;
  st_GrowMapping(&m_pzMappedIndexFile, &m_bIndexMappingGivenUp, &m_nIndexMappingSize,
                 nUsed + kIndexMappingReserve, nUsed + kIndexMappingReserve + (nUsed + 8) / 32);
}

void KxuFastFileContainer::SeekData(Position iPos) {
  KxuFastFileContainer_cpp::st_Seek(m_pzDataFile, iPos);
}

KxuFastFileContainer::Position KxuFastFileContainer::ReadPosition() {
  using namespace KxuFastFileContainer_cpp;
  uint8_t acBytes[kPositionSize];
  const uint64_t nRead = m_pzDataFile->OnRead(acBytes, kPositionSize);
  if (nRead != kPositionSize) st_Raise("nRead == sizeof(Position)", __LINE__);
  return st_GetPosition(acBytes);
}

void KxuFastFileContainer::WritePosition(Position iValue) {
  using namespace KxuFastFileContainer_cpp;
  uint8_t acBytes[kPositionSize];
  st_PutPosition(acBytes, iValue);
  m_pzDataFile->OnWrite(acBytes, kPositionSize);
}

// A block read from the data file must lie wholly between the first block and
// the data end, and be large enough for its own fields.
void KxuFastFileContainer::CheckBlock(Position iPos, Position iBlockSize, int32_t iLine) const {
  using namespace KxuFastFileContainer_cpp;
  if (iPos < kPositionSize || iBlockSize < kBlockOverhead || iPos > m_iDataEnd ||
      iBlockSize > m_iDataEnd - iPos) {
    st_Raise("block inside the data file", iLine);
  }
}

// An index that names no block inside the data file is refused before any read.
void KxuFastFileContainer::CheckFileIndex(Position iFile, int32_t iLine) const {
  using namespace KxuFastFileContainer_cpp;
  if (iFile < kPositionSize || iFile > m_iDataEnd || m_iDataEnd - iFile < kBlockOverhead) {
    st_Raise("iFile + 24 <= data end", iLine);
  }
}

void KxuFastFileContainer::WriteUsedBlock(KxuFile* pzSource, Position iBlockSize,
                                          Position iLength) {
  using namespace KxuFastFileContainer_cpp;
  if (iBlockSize < iLength || iBlockSize - iLength < kBlockOverhead) {
    st_Raise("iLength + 24 <= iBlockSize", __LINE__);
  }
  const Position iStart = st_GetPositionOf(*m_pzDataFile);
  WritePosition(iBlockSize);
  WritePosition(iLength);
  // The copy is bounded to the measured length, so that a source that delivers
  // more than it said cannot overwrite the block behind this one.
  const uint64_t iSourcePos = static_cast<uint64_t>(pzSource->OnGetPosition());
  KxuPartialFile zBounded(pzSource, iSourcePos, iSourcePos + iLength);
  KfxCopyFile(&zBounded, m_pzDataFile);
  const Position iContentEnd = iStart + 2 * kPositionSize + iLength;
  if (st_GetPositionOf(*m_pzDataFile) != iContentEnd) st_Raise("nCopied == iLength", __LINE__);
  const uint64_t nSlack = iBlockSize - iLength - kBlockOverhead;
  if (nSlack != 0) SeekData(iContentEnd + nSlack);
  WritePosition(iStart);
}

KxuFastFileContainer::Position KxuFastFileContainer::TakeFreeBlock(Position iNeed,
                                                                   Position* piSize) {
  using namespace KxuFastFileContainer_cpp;
  const auto found = FindFreeBlock(0, iNeed);
  if (!found.has_value()) return 0;
  const auto [iSize, iPos] = *found;
  CheckBlock(iPos, iSize, __LINE__);
  if (!RemoveFreeBlock(0, iSize, iPos)) st_Raise("RemoveFreeBlock(iSize, iPos)", __LINE__);
  *piSize = iSize;
  if (iSize >= iNeed + kMinSplitRest) {
    const Position iRest = iPos + iNeed;
    const Position iRestSize = iSize - iNeed;
    SeekData(iRest);
    WritePosition(iRestSize);
    WritePosition(iRestSize);
    SeekData(iRest + iRestSize - kPositionSize);
    WritePosition(iRest);
    if (!InsertFreeBlock(0, iRestSize, iRest))
      st_Raise("InsertFreeBlock(iRestSize, iRest)", __LINE__);
    *piSize = iNeed;
  }
  return iPos;
}

uint64_t KxuFastFileContainer::OnAddFile(KxuFile* pzSource) {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "KxuFastFileContainer::OnAddFile";
  try {
    if (IsLocked()) st_Raise("!IsLocked()", __LINE__);
    const int64_t iSourcePos = pzSource->OnGetPosition();
    const int64_t iSourceLength = pzSource->OnGetLength();
    if (iSourcePos < 0 || iSourceLength < iSourcePos) st_Raise("iLength >= 0", __LINE__);
    const uint64_t iLength = static_cast<uint64_t>(iSourceLength - iSourcePos);
    EnsureMappingCapacity(iLength);
    const Position iNeed = st_Add(iLength, kBlockOverhead, "iLength + 24 fits", __LINE__);
    Position iSize = 0;
    Position iPos = TakeFreeBlock(iNeed, &iSize);
    const bool bAppend = iPos == 0;
    if (bAppend) {
      iPos = m_iDataEnd;
      iSize = iNeed;
      st_Add(iPos, iSize, "iPos <= INT64_MAX", __LINE__);
    }
    SeekData(iPos);
    WriteUsedBlock(pzSource, iSize, iLength);
    if (bAppend) m_iDataEnd = st_GetPositionOf(*m_pzDataFile);
    return iPos;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuFile* KxuFastFileContainer::OnOpenFile(uint64_t iFile, OpenMode eMode) {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "KxuFastFileContainer::OnOpenFile";
  try {
    if (IsLocked()) st_Raise("!IsLocked()", __LINE__);
    CheckFileIndex(iFile, __LINE__);
    SeekData(iFile);
    const int32_t iMode = GetPartialFileMode(eMode);
    const Position iSize = ReadPosition();
    const Position iFileSize = ReadPosition();
    if (iSize == iFileSize) {
      erLog(kName, 0, "removed file poitner", kSrc, __LINE__);
      return nullptr;
    }
    CheckBlock(iFile, iSize, __LINE__);
    if (iFileSize > iSize - kBlockOverhead) st_Raise("iFileSize + 24 <= iSize", __LINE__);
    const uint64_t iStart = iFile + 2 * kPositionSize;
    auto pzFile =
        std::make_unique<PartialFileImpl>(iMode, m_pzDataFile, iStart, iStart + iFileSize, this);
    m_bLocked = true;
    return pzFile.release();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuFastFileContainer::OnRemoveFile(uint64_t iFile) {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "KxuFastFileContainer::OnRemoveFile";
  try {
    if (IsLocked()) st_Raise("!IsLocked()", __LINE__);
    CheckFileIndex(iFile, __LINE__);
    EnsureMappingCapacity(0);

    SeekData(iFile);
    const Position iSize = ReadPosition();
    const Position iFileSize = ReadPosition();
    CheckBlock(iFile, iSize, __LINE__);
    // A second removal would index the block twice and hand it out twice.
    if (iSize == iFileSize) {
      erLogAndFlush(kName, 0, "already removed", kSrc, __LINE__);
      return;
    }

    Position iStart = iFile;
    Position iTotal = 0;
    bool bPrevFree = false;
    Position iPrev = 0;
    Position iPrevSize = 0;
    if (iFile > kBlockOverhead) {
      SeekData(iFile - kPositionSize);
      iPrev = ReadPosition();
      if (iPrev < kPositionSize || iPrev >= iFile)
        st_Raise("previous block before iFile", __LINE__);
      SeekData(iPrev);
      iPrevSize = ReadPosition();
      const Position iPrevFileSize = ReadPosition();
      bPrevFree = iPrevSize == iPrevFileSize;
      if (bPrevFree) {
        if (iPrevSize != iFile - iPrev) st_Raise("previous block ends at iFile", __LINE__);
        iStart = iPrev;
        iTotal = iPrevSize;
      }
    }

    iTotal += iSize;
    const Position iNext = iFile + iSize;
    bool bNextFree = false;
    Position iNextSize = 0;
    if (iNext < m_iDataEnd) {
      SeekData(iNext);
      iNextSize = ReadPosition();
      const Position iNextFileSize = ReadPosition();
      bNextFree = iNextSize == iNextFileSize;
      if (bNextFree) {
        CheckBlock(iNext, iNextSize, __LINE__);
        iTotal += iNextSize;
      }
    }

    if (bPrevFree && !RemoveFreeBlock(0, iPrevSize, iPrev)) {
      st_Raise("RemoveFreeBlock(iPrevSize, iPrev)", __LINE__);
    }
    if (bNextFree && !RemoveFreeBlock(0, iNextSize, iNext)) {
      st_Raise("RemoveFreeBlock(iNextSize, iNext)", __LINE__);
    }
    SeekData(iStart);
    WritePosition(iTotal);
    WritePosition(iTotal);
    SeekData(iStart + iTotal - kPositionSize);
    WritePosition(iStart);
    if (!InsertFreeBlock(0, iTotal, iStart)) st_Raise("InsertFreeBlock(iTotal, iStart)", __LINE__);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxuFastFileContainer::OnIsValidStructure() {
  using namespace KxuFastFileContainer_cpp;
  constexpr const char* kName = "OnIsValidStructure";
  try {
    if (IsLocked()) st_Raise("!IsLocked()", __LINE__);
    for (Position iPos = kPositionSize; iPos < m_iDataEnd;) {
      SeekData(iPos);
      const Position iSize = ReadPosition();
      ReadPosition();
      // A size of 0 would never advance the walk.
      if (iSize == 0) st_Raise("iSize != 0", __LINE__);
      CheckBlock(iPos, iSize, __LINE__);
      iPos += iSize;
    }

    std::vector<Position> vecStack{m_iIndexRoot};
    uint64_t nVisited = 0;
    while (!vecStack.empty()) {
      const Position iNode = vecStack.back();
      vecStack.pop_back();
      // Each slot is visited once in a tree; more visits mean a loop.
      if (++nVisited > m_nIndexSlotCount) st_Raise("nVisited <= slot count", __LINE__);
      const IndexNode zNode = ReadIndexNode(iNode);
      if (!zNode.bInUse || zNode.nCount == 0) continue;
      if (zNode.bInner) {
        for (int i = zNode.nCount - 1; i >= 0; --i) vecStack.push_back(zNode.aEntries[i]);
        continue;
      }
      for (int i = 0; i < zNode.nCount; ++i) {
        const Position iBlock = zNode.aEntries[2 * i + 1];
        if (iBlock < kPositionSize || iBlock >= m_iDataEnd)
          st_Raise("block inside the data file", __LINE__);
        SeekData(iBlock);
        ReadPosition();
        ReadPosition();
      }
    }
    return true;
  }
  KXU_CATCH_RETURN(kName, kSrc, false)
}

// ---- Free-block index ------------------------------------------------------

KxuFastFileContainer::Position KxuFastFileContainer::AllocateIndexNode() {
  using namespace KxuFastFileContainer_cpp;
  Position iPos = 0;
  if (m_nIndexSlotCount != m_nIndexNodeCount) {
    for (int i = 0; i < kMaxSlotProbes && iPos == 0; ++i) {
      const auto nStep = static_cast<uint64_t>(static_cast<double>(m_iProbeIndex) * kProbeStep);
      m_iProbeIndex = (m_iProbeIndex + nStep + 1) % m_nIndexSlotCount;
      const Position iSlot = kPositionSize + m_iProbeIndex * kNodeSize;
      st_Seek(m_pzIndexFile, iSlot);
      uint8_t acHead[kPositionSize];
      if (m_pzIndexFile->OnRead(acHead, kPositionSize) != kPositionSize) {
        st_Raise("nRead == sizeof(Position)", __LINE__);
      }
      if (acHead[0] == 0) iPos = iSlot;
    }
  }
  if (iPos == 0) {
    iPos = kPositionSize + m_nIndexSlotCount * kNodeSize;
    st_Seek(m_pzIndexFile, iPos);
    const uint8_t acSlot[kNodeSize] = {};
    m_pzIndexFile->OnWrite(acSlot, kNodeSize);
    ++m_nIndexSlotCount;
  }
  ++m_nIndexNodeCount;
  return iPos;
}

KxuFastFileContainer::IndexNode KxuFastFileContainer::ReadIndexNode(Position iPos) {
  using namespace KxuFastFileContainer_cpp;
  // Positions come from the index file itself: only a written slot may be read.
  if (iPos < kPositionSize || (iPos - kPositionSize) % kNodeSize != 0 ||
      (iPos - kPositionSize) / kNodeSize >= m_nIndexSlotCount) {
    st_Raise("iPos names a node slot", __LINE__);
  }
  st_Seek(m_pzIndexFile, iPos);
  uint8_t acNode[kNodeSize];
  if (m_pzIndexFile->OnRead(acNode, kNodeSize) != kNodeSize)
    st_Raise("nRead == sizeof(Node)", __LINE__);
  IndexNode zNode;
  zNode.bInUse = acNode[0] != 0;
  zNode.bInner = acNode[1] != 0;
  zNode.nCount = acNode[2];
  zNode.iLow = st_GetPosition(acNode + 8);
  zNode.iHigh = st_GetPosition(acNode + 16);
  zNode.iParent = st_GetPosition(acNode + 24);
  zNode.iSelf = st_GetPosition(acNode + 32);
  for (int i = 0; i < kMaxNodeEntries; ++i) {
    zNode.aEntries[i] = st_GetPosition(acNode + kNodeEntriesOffset + kPositionSize * i);
  }
  if (!zNode.bInUse) return zNode;
  // A node is written back at its own position and its count indexes its entries.
  if (zNode.iSelf != iPos) st_Raise("node position == iPos", __LINE__);
  if (zNode.nCount > m_nOrder) st_Raise("count <= order", __LINE__);
  return zNode;
}

void KxuFastFileContainer::WriteIndexNode(const IndexNode& zNode) {
  using namespace KxuFastFileContainer_cpp;
  uint8_t acNode[kNodeSize] = {};
  acNode[0] = zNode.bInUse ? 1 : 0;
  acNode[1] = zNode.bInner ? 1 : 0;
  acNode[2] = zNode.nCount;
  st_PutPosition(acNode + 8, zNode.iLow);
  st_PutPosition(acNode + 16, zNode.iHigh);
  st_PutPosition(acNode + 24, zNode.iParent);
  st_PutPosition(acNode + 32, zNode.iSelf);
  // Entry space beyond the count is written as zeros.
  const int nValues = zNode.bInner ? zNode.nCount : 2 * zNode.nCount;
  for (int i = 0; i < nValues && i < kMaxNodeEntries; ++i) {
    st_PutPosition(acNode + kNodeEntriesOffset + kPositionSize * i, zNode.aEntries[i]);
  }
  st_Seek(m_pzIndexFile, zNode.iSelf);
  m_pzIndexFile->OnWrite(acNode, kNodeSize);
}

void KxuFastFileContainer::FreeIndexNode(IndexNode* pzNode) {
  pzNode->bInUse = false;
  WriteIndexNode(*pzNode);
  if (m_nIndexNodeCount > 0) --m_nIndexNodeCount;
}

KxuFastFileContainer::Position KxuFastFileContainer::ResolveNode(Position iNode) const {
  return iNode == 0 ? m_iIndexRoot : iNode;
}

// A descent never meets more levels than there are slots; more means a loop.
void KxuFastFileContainer::CheckDepth(uint64_t nDepth, int32_t iLine) const {
  if (nDepth > m_nIndexSlotCount) KxuFastFileContainer_cpp::st_Raise("depth <= slot count", iLine);
}

std::optional<std::pair<KxuFastFileContainer::Position, KxuFastFileContainer::Position>>
KxuFastFileContainer::FindFreeBlock(Position iNode, Position iNeed) {
  return FindFreeBlock(iNode, iNeed, 0);
}

std::optional<std::pair<KxuFastFileContainer::Position, KxuFastFileContainer::Position>>
KxuFastFileContainer::FindFreeBlock(Position iNode, Position iNeed, uint64_t nDepth) {
  const Position iPos = ResolveNode(iNode);
  if (iPos == 0) return std::nullopt;
  CheckDepth(nDepth, __LINE__);
  const IndexNode zNode = ReadIndexNode(iPos);
  if (!zNode.bInUse || zNode.iHigh < iNeed) return std::nullopt;
  if (zNode.bInner) {
    for (int i = 0; i < zNode.nCount; ++i) {
      const auto found = FindFreeBlock(zNode.aEntries[i], iNeed, nDepth + 1);
      if (found.has_value()) return found;
    }
    return std::nullopt;
  }
  for (int i = 0; i < zNode.nCount; ++i) {
    if (zNode.aEntries[2 * i] >= iNeed)
      return std::make_pair(zNode.aEntries[2 * i], zNode.aEntries[2 * i + 1]);
  }
  return std::nullopt;
}

bool KxuFastFileContainer::InsertFreeBlock(Position iNode, Position iKey, Position iValue) {
  return InsertFreeBlock(iNode, iKey, iValue, 0);
}

bool KxuFastFileContainer::InsertFreeBlock(Position iNode, Position iKey, Position iValue,
                                           uint64_t nDepth) {
  using namespace KxuFastFileContainer_cpp;
  const Position iPos = ResolveNode(iNode);
  if (iPos == 0) return false;
  CheckDepth(nDepth, __LINE__);
  IndexNode zNode = ReadIndexNode(iPos);
  if (!zNode.bInUse || iKey < zNode.iLow || iKey > zNode.iHigh) return false;
  if (zNode.bInner) {
    for (int i = 0; i < zNode.nCount; ++i) {
      if (InsertFreeBlock(zNode.aEntries[i], iKey, iValue, nDepth + 1)) return true;
    }
    return false;
  }
  if (zNode.nCount < m_nOrder) {
    // Before the first entry of an equal or larger key.
    int iAt = 0;
    while (iAt < zNode.nCount && zNode.aEntries[2 * iAt] < iKey) ++iAt;
    for (int i = zNode.nCount; i > iAt; --i) {
      zNode.aEntries[2 * i] = zNode.aEntries[2 * i - 2];
      zNode.aEntries[2 * i + 1] = zNode.aEntries[2 * i - 1];
    }
    zNode.aEntries[2 * iAt] = iKey;
    zNode.aEntries[2 * iAt + 1] = iValue;
    ++zNode.nCount;
    WriteIndexNode(zNode);
    return true;
  }

  IndexNode zLeft;
  IndexNode zRight;
  SplitIndexNode(zNode, &zLeft, &zRight);
  IndexNode zParent;
  bool bParentHasRoom = false;
  if (zNode.iParent != 0) {
    zParent = ReadIndexNode(zNode.iParent);
    if (!zParent.bInUse || !zParent.bInner) st_Raise("parent is an inner node", __LINE__);
    bParentHasRoom = zParent.nCount < m_nOrder;
  }
  if (bParentHasRoom) {
    // The halves take the node's place among its parent's children.
    int iAt = 0;
    while (iAt < zParent.nCount && zParent.aEntries[iAt] != zNode.iSelf) ++iAt;
    if (iAt == zParent.nCount) st_Raise("node among its parent's children", __LINE__);
    for (int i = zParent.nCount; i > iAt + 1; --i) zParent.aEntries[i] = zParent.aEntries[i - 1];
    zParent.aEntries[iAt] = zLeft.iSelf;
    zParent.aEntries[iAt + 1] = zRight.iSelf;
    ++zParent.nCount;
    WriteIndexNode(zParent);
    FreeIndexNode(&zNode);
    zLeft.iParent = zParent.iSelf;
    WriteIndexNode(zLeft);
    zRight.iParent = zParent.iSelf;
    WriteIndexNode(zRight);
  } else {
    // The tree deepens here instead of splitting upwards.
    zNode.bInner = true;
    zNode.nCount = 2;
    zNode.aEntries[0] = zLeft.iSelf;
    zNode.aEntries[1] = zRight.iSelf;
    WriteIndexNode(zNode);
  }
  if (!InsertFreeBlock(zLeft.iSelf, iKey, iValue, nDepth + 1)) {
    InsertFreeBlock(zRight.iSelf, iKey, iValue, nDepth + 1);
  }
  return true;
}

void KxuFastFileContainer::SplitIndexNode(const IndexNode& zNode, IndexNode* pzLeft,
                                          IndexNode* pzRight) {
  const int nHalf = static_cast<int>(m_nOrder / 2);
  const int nOrder = static_cast<int>(m_nOrder);
  const Position iSplitKey = zNode.aEntries[2 * (nHalf - 1)];

  // Each half is written as soon as its slot is had, so that the second
  // allocation cannot take the first one's slot.
  *pzLeft = IndexNode{};
  pzLeft->iSelf = AllocateIndexNode();
  pzLeft->bInUse = true;
  pzLeft->nCount = static_cast<uint8_t>(nHalf);
  pzLeft->iLow = zNode.iLow;
  pzLeft->iHigh = iSplitKey;
  pzLeft->iParent = zNode.iSelf;
  std::copy(zNode.aEntries, zNode.aEntries + 2 * nHalf, pzLeft->aEntries);
  WriteIndexNode(*pzLeft);

  *pzRight = IndexNode{};
  pzRight->iSelf = AllocateIndexNode();
  pzRight->bInUse = true;
  pzRight->nCount = static_cast<uint8_t>(nOrder - nHalf);
  pzRight->iLow = iSplitKey;
  pzRight->iHigh = zNode.iHigh;
  pzRight->iParent = zNode.iSelf;
  std::copy(zNode.aEntries + 2 * nHalf, zNode.aEntries + 2 * nOrder, pzRight->aEntries);
  WriteIndexNode(*pzRight);
}

bool KxuFastFileContainer::RemoveFreeBlock(Position iNode, Position iKey, Position iValue) {
  return RemoveFreeBlock(iNode, iKey, iValue, 0);
}

bool KxuFastFileContainer::RemoveFreeBlock(Position iNode, Position iKey, Position iValue,
                                           uint64_t nDepth) {
  const Position iPos = ResolveNode(iNode);
  if (iPos == 0) return false;
  CheckDepth(nDepth, __LINE__);
  IndexNode zNode = ReadIndexNode(iPos);
  if (!zNode.bInUse || iKey < zNode.iLow || iKey > zNode.iHigh) return false;
  if (zNode.bInner) {
    for (int i = 0; i < zNode.nCount; ++i) {
      if (RemoveFreeBlock(zNode.aEntries[i], iKey, iValue, nDepth + 1)) return true;
    }
    return false;
  }
  // The value (the block position) names the entry; the key only selects leaves.
  int iAt = 0;
  while (iAt < zNode.nCount && zNode.aEntries[2 * iAt + 1] != iValue) ++iAt;
  if (iAt == zNode.nCount) return false;
  for (int i = iAt; i + 1 < zNode.nCount; ++i) {
    zNode.aEntries[2 * i] = zNode.aEntries[2 * i + 2];
    zNode.aEntries[2 * i + 1] = zNode.aEntries[2 * i + 3];
  }
  --zNode.nCount;
  if (zNode.nCount == 0) {
    RemoveEmptyIndexNode(zNode.iSelf, nDepth);
    return true;
  }
  WriteIndexNode(zNode);
  return true;
}

bool KxuFastFileContainer::RemoveEmptyIndexNode(Position iPos, uint64_t nDepth) {
  using namespace KxuFastFileContainer_cpp;
  CheckDepth(nDepth, __LINE__);
  IndexNode zNode = ReadIndexNode(iPos);
  if (zNode.iParent == 0) {
    zNode.bInner = false;
    zNode.nCount = 0;
    WriteIndexNode(zNode);
    return true;
  }
  FreeIndexNode(&zNode);
  IndexNode zParent = ReadIndexNode(zNode.iParent);
  if (zParent.nCount < 2) {
    if (zParent.nCount == 1 && zParent.aEntries[0] == zNode.iSelf) {
      return RemoveEmptyIndexNode(zParent.iSelf, nDepth + 1);
    }
    return false;
  }
  int iAt = 0;
  while (iAt < zParent.nCount && zParent.aEntries[iAt] != zNode.iSelf) ++iAt;
  if (iAt == zParent.nCount) return false;
  // The neighbour takes over the freed node's range.
  IndexNode zNeighbour = ReadIndexNode(zParent.aEntries[iAt == 0 ? 1 : iAt - 1]);
  zNeighbour.iLow = std::min(zNeighbour.iLow, zNode.iLow);
  zNeighbour.iHigh = std::max(zNeighbour.iHigh, zNode.iHigh);
  WriteIndexNode(zNeighbour);
  WidenChildRanges(zNeighbour.iSelf);
  for (int i = iAt; i + 1 < zParent.nCount; ++i) zParent.aEntries[i] = zParent.aEntries[i + 1];
  --zParent.nCount;
  WriteIndexNode(zParent);
  return true;
}

bool KxuFastFileContainer::WidenChildRanges(Position iPos) {
  IndexNode zNode = ReadIndexNode(iPos);
  for (uint64_t nDepth = 0;; ++nDepth) {
    CheckDepth(nDepth, __LINE__);
    if (!zNode.bInner) return true;
    if (zNode.nCount == 0) return false;
    IndexNode zFirst = ReadIndexNode(zNode.aEntries[0]);
    if (zFirst.iLow > zNode.iLow) {
      zFirst.iLow = zNode.iLow;
      WriteIndexNode(zFirst);
      zNode = zFirst;
      continue;
    }
    IndexNode zLast = ReadIndexNode(zNode.aEntries[zNode.nCount - 1]);
    if (zLast.iHigh < zNode.iHigh) {
      zLast.iHigh = zNode.iHigh;
      WriteIndexNode(zLast);
      zNode = zLast;
      continue;
    }
    return true;
  }
}

}  // namespace kfc
