// The checked public operations of file containers, the replay of a debug
// history, and the single-file container: framed records in one storage file
// with a tree of unused records kept inside the records themselves.
#include "kfc_utility/KxuFileContainer.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuGlobalFuncs.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace kfc_private_kfc_utility_KxuFileContainer {

constexpr const char* kSrc = "src/kfc_utility/KxuFileContainer";
constexpr uint64_t kMaxPosition = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
// Replayed files are made in memory; a history that asks for more is damaged.
constexpr uint64_t MAX_HISTORY_FILE_SIZE = uint64_t{1} << 30;
constexpr uint64_t kHistoryFileGrowth = 1024;

// Record types: 0 only in the container header's trailer, 1 small, 2 large.
constexpr uint8_t RECORD_TYPE_HEADER = 0;
constexpr uint8_t RECORD_TYPE_SMALL = 1;
constexpr uint8_t RECORD_TYPE_LARGE = 2;
constexpr uint64_t MAX_SMALL_BODY_SIZE = 255;
// iFileSize of an unused record that is a node of the unused-record tree: the
// three links at the start of its body.
constexpr uint64_t UNUSED_RECORD_FILE_SIZE = 24;
constexpr uint64_t HEADER_SIZE = 18;
constexpr uint64_t TRAILER_READ_SIZE = 10;
// A record whose space would leave more than this much slack is split instead.
constexpr uint64_t MAX_SLACK_SIZE = 81;
// A removed record at least this large stays a record of its own behind a used
// one; a smaller one becomes slack of its predecessor.
constexpr uint64_t MIN_SEPARATE_UNUSED_BODY_SIZE = 74;
// A split rest of up to this many bytes in all is a small record.
constexpr uint64_t MAX_SMALL_RECORD_SIZE = MAX_SMALL_BODY_SIZE + 7;

constexpr uint8_t kContainerHeader[HEADER_SIZE] = {0, 1, 0, 0, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 1};

// A record's frame as read from its start.
struct RecordHead {
  uint8_t eType = 0;
  bool bUsed = false;
  uint64_t iBodySize = 0;
  uint64_t iFileSize = 0;
};

// A node or chain member of the unused-record tree.
struct UnusedNode {
  uint64_t iPos = 0;
  uint64_t iBodySize = 0;
  uint64_t iNext = 0;
  uint64_t iLeft = 0;
  uint64_t iRight = 0;
};

// The frame of the record just before a position, read from its trailer.
struct PrevTrailer {
  uint8_t eType = 0;
  bool bUsed = false;
  uint64_t iBodySize = 0;
};

class SingleFileFileContainer : public kfc::KxuFileContainer {
 public:
  // The opened file: a window over the stored content that unlocks its owner.
  class PartialFileImpl : public kfc::KxuPartialFile {
   public:
    PartialFileImpl(int32_t iMode, kfc::KxuFile* pzStorage, uint64_t uStart, uint64_t uEnd,
                    SingleFileFileContainer* pzOwner)
        : KxuPartialFile(iMode, pzStorage, uStart, uEnd, uEnd), m_pzOwner(pzOwner) {}
    ~PartialFileImpl() override { m_pzOwner->m_bLocked = false; }

   private:
    SingleFileFileContainer* m_pzOwner;
  };

  explicit SingleFileFileContainer(kfc::KxuFile* pzStorage);

  uint64_t OnAddFile(kfc::KxuFile* pzSource) override;
  kfc::KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) override;
  void OnRemoveFile(uint64_t iFile) override;
  bool OnIsValidStructure() override;

  bool IsLocked() const { return m_bLocked; }
  uint64_t GetFirstRecordBasePosition() const { return m_iFirstRecordBasePosition; }
  uint64_t GetBaseEndPosition() const { return m_iBaseEndPosition; }

 private:
  static uint64_t GetRecordOverhead(uint8_t eType);
  static uint64_t GetRecordHeaderSize(uint8_t eType);
  static uint64_t ConvertBodySize(uint8_t eFromType, uint8_t eToType, uint64_t iBodySize);

  // Storage access at the current position.
  void Seek(uint64_t iPos);
  void Skip(uint64_t nByte);
  uint64_t GetPosition() const;
  uint8_t ReadByte();
  void WriteByte(uint8_t c);
  uint64_t ReadRecordInt(uint8_t eType);
  void WriteRecordInt(uint8_t eType, uint64_t iValue);

  // Checks of what the storage says before it is used.
  void CheckRecordPosition(uint64_t iPos, int32_t iLine) const;
  void CheckRecordExtent(uint64_t iPos, uint8_t eType, uint64_t iBodySize, int32_t iLine) const;
  uint64_t GetPreviousRecordPosition(uint64_t iPos, uint8_t ePrevType,
                                     uint64_t iPrevBodySize) const;
  uint64_t GetMaxRecordCount() const;
  void CountStep(uint64_t* piStep, int32_t iLine) const;

  RecordHead ReadRecordHead(uint64_t iPos);
  PrevTrailer ReadPrevTrailer(uint64_t iPos);
  void WriteRecordFrame(uint8_t eType, bool bUsed, uint64_t iBodySize, uint64_t iFileSize);
  void WriteUsedRecord(uint8_t eType, kfc::KxuFile* pzSource, uint64_t iBodySize, uint64_t iLength);
  void WriteUnusedRecord(uint64_t iPos, uint64_t iBodySize, uint64_t iNext, uint64_t iLeft,
                         uint64_t iRight);
  void RewriteNode(const UnusedNode& zNode);
  bool ReadUnusedRecordNode(uint64_t iPos, UnusedNode* pzNode);
  UnusedNode ReadExistingNode(uint64_t iPos, int32_t iLine);

  // Unused-record tree.
  void FindUnusedRecord(uint64_t iSize, uint64_t* piFound, uint64_t* piParent);
  void InsertToUnusedRecordTree(uint64_t iPos, uint64_t iBodySize);
  uint64_t RemoveUnusedTreeNode(uint64_t iParent, const UnusedNode& zFound);
  void RemoveFromUnusedRecordTree(uint64_t iPos);
  bool IsOnChain(uint64_t iPos, uint64_t iBodySize);

  // Record reuse and merging.
  void MarkRecordUnused(uint64_t iPos);
  uint64_t SplitRecord(uint64_t iPos, uint8_t eType, bool bUsed, uint64_t iBodySize, uint64_t iNeed,
                       uint64_t iFileSize);
  uint64_t TakeUnusedRecord(uint64_t iNeed, uint8_t* peType, uint64_t* piBodySize);
  uint64_t MergeWithPreviousRecord(uint64_t iMergedFile, uint8_t eLaterType,
                                   uint64_t iLaterBodySize, uint8_t ePrevType, bool bPrevUsed,
                                   uint64_t iPrevBodySize, uint8_t* peType, uint64_t* piBodySize);

  kfc::KxuFile* OpenExistingFile(uint64_t iFile, OpenMode eMode);
  void CheckIsLocked(int32_t iLine) const;
  void CheckFileIndexRange(uint64_t iFile, int32_t iLine) const;

  kfc::KxuFile* m_pzStorage;
  uint64_t m_iBaseEndPosition = 0;
  uint64_t m_iFirstRecordBasePosition = 0;
  uint64_t m_iRootPosition = 0;
  bool m_bLocked = false;
};

[[noreturn]] void st_Raise(const char* acCondition, int32_t iLine) {
  throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// a + b, raising acCondition when the sum does not fit.
uint64_t st_Add(uint64_t a, uint64_t b, const char* acCondition, int32_t iLine) {
  uint64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) st_Raise(acCondition, iLine);
  return sum;
}

SingleFileFileContainer::SingleFileFileContainer(kfc::KxuFile* pzStorage) : m_pzStorage(pzStorage) {
  const int64_t iStart = m_pzStorage->OnGetPosition();
  if (iStart < 0 || static_cast<uint64_t>(iStart) > kMaxPosition - HEADER_SIZE) {
    st_Raise("0 <= iStart", __LINE__);
  }
  m_pzStorage->OnWrite(kContainerHeader, HEADER_SIZE);
  m_iFirstRecordBasePosition = static_cast<uint64_t>(iStart) + HEADER_SIZE;
  m_iBaseEndPosition = m_iFirstRecordBasePosition;
}

uint64_t SingleFileFileContainer::GetRecordOverhead(uint8_t eType) {
  if (eType == RECORD_TYPE_SMALL) return 7;
  if (eType == RECORD_TYPE_LARGE) return 28;
  st_Raise("invalid record type", __LINE__);
}

uint64_t SingleFileFileContainer::GetRecordHeaderSize(uint8_t eType) {
  if (eType == RECORD_TYPE_SMALL) return 4;
  if (eType == RECORD_TYPE_LARGE) return 18;
  st_Raise("invalid record type", __LINE__);
}

uint64_t SingleFileFileContainer::ConvertBodySize(uint8_t eFromType, uint8_t eToType,
                                                  uint64_t iBodySize) {
  if (eFromType == eToType) return iBodySize;
  const uint64_t iExtent =
      st_Add(iBodySize, GetRecordOverhead(eFromType), "iBodySize + overhead fits", __LINE__);
  const uint64_t iOverhead = GetRecordOverhead(eToType);
  if (iExtent < iOverhead) st_Raise("iExtent >= overhead", __LINE__);
  return iExtent - iOverhead;
}

void SingleFileFileContainer::Seek(uint64_t iPos) {
  if (iPos > kMaxPosition) st_Raise("iPos <= INT64_MAX", __LINE__);
  const int64_t iTarget = static_cast<int64_t>(iPos);
  if (m_pzStorage->OnSeek(iTarget, 0) != iTarget) st_Raise("OnSeek(iPos, 0) == iPos", __LINE__);
}

void SingleFileFileContainer::Skip(uint64_t nByte) {
  Seek(st_Add(GetPosition(), nByte, "iPos <= INT64_MAX", __LINE__));
}

uint64_t SingleFileFileContainer::GetPosition() const {
  const int64_t iPos = m_pzStorage->OnGetPosition();
  if (iPos < 0) st_Raise("OnGetPosition() >= 0", __LINE__);
  return static_cast<uint64_t>(iPos);
}

uint8_t SingleFileFileContainer::ReadByte() {
  uint8_t c = 0;
  if (m_pzStorage->OnRead(&c, 1) != 1) st_Raise("nRead == sizeof(INT)", __LINE__);
  return c;
}

void SingleFileFileContainer::WriteByte(uint8_t c) { m_pzStorage->OnWrite(&c, 1); }

uint64_t SingleFileFileContainer::ReadRecordInt(uint8_t eType) {
  if (eType == RECORD_TYPE_SMALL) return ReadByte();
  if (eType != RECORD_TYPE_LARGE) st_Raise("invalid type", __LINE__);
  uint8_t acBytes[8];
  if (m_pzStorage->OnRead(acBytes, sizeof(acBytes)) != sizeof(acBytes)) {
    st_Raise("nRead == sizeof(INT)", __LINE__);
  }
  uint64_t iValue = 0;
  for (int i = 7; i >= 0; --i) iValue = (iValue << 8) | acBytes[i];
  return iValue;
}

void SingleFileFileContainer::WriteRecordInt(uint8_t eType, uint64_t iValue) {
  if (eType == RECORD_TYPE_SMALL) {
    WriteByte(static_cast<uint8_t>(iValue & 0xFF));
    return;
  }
  if (eType != RECORD_TYPE_LARGE) st_Raise("invalid type", __LINE__);
  uint8_t acBytes[8];
  for (int i = 0; i < 8; ++i) acBytes[i] = static_cast<uint8_t>((iValue >> (8 * i)) & 0xFF);
  m_pzStorage->OnWrite(acBytes, sizeof(acBytes));
}

void SingleFileFileContainer::CheckRecordPosition(uint64_t iPos, int32_t iLine) const {
  if (iPos < m_iFirstRecordBasePosition || iPos >= m_iBaseEndPosition) {
    st_Raise("GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()", iLine);
  }
}

// A record read from the storage must lie wholly inside the record area.
void SingleFileFileContainer::CheckRecordExtent(uint64_t iPos, uint8_t eType, uint64_t iBodySize,
                                                int32_t iLine) const {
  const uint64_t iEnd = st_Add(st_Add(iPos, GetRecordOverhead(eType), "record end fits", iLine),
                               iBodySize, "record end fits", iLine);
  if (iEnd > m_iBaseEndPosition) st_Raise("iFile + iRecordSize <= GetBaseEndPosition()", iLine);
}

// The start of the record before iPos, from the frame its trailer gives; it
// must be a position inside the record area.
uint64_t SingleFileFileContainer::GetPreviousRecordPosition(uint64_t iPos, uint8_t ePrevType,
                                                            uint64_t iPrevBodySize) const {
  const uint64_t iPrevExtent =
      st_Add(GetRecordOverhead(ePrevType), iPrevBodySize, "iPrevFileIndex < iMergedFile", __LINE__);
  if (iPrevExtent == 0 || iPrevExtent > iPos) st_Raise("iPrevFileIndex < iMergedFile", __LINE__);
  const uint64_t iPrevFileIndex = iPos - iPrevExtent;
  CheckRecordPosition(iPrevFileIndex, __LINE__);
  return iPrevFileIndex;
}

// Every record takes at least 7 bytes, so no walk over records or tree links
// of an intact storage takes more steps than this.
uint64_t SingleFileFileContainer::GetMaxRecordCount() const {
  return (m_iBaseEndPosition - m_iFirstRecordBasePosition) / 7 + 1;
}

void SingleFileFileContainer::CountStep(uint64_t* piStep, int32_t iLine) const {
  if (++*piStep > GetMaxRecordCount()) st_Raise("iStep <= GetMaxRecordCount()", iLine);
}

RecordHead SingleFileFileContainer::ReadRecordHead(uint64_t iPos) {
  CheckRecordPosition(iPos, __LINE__);
  Seek(iPos);
  RecordHead zHead;
  zHead.eType = ReadByte();
  zHead.bUsed = (ReadByte() & 1) != 0;
  zHead.iBodySize = ReadRecordInt(zHead.eType);
  zHead.iFileSize = ReadRecordInt(zHead.eType);
  CheckRecordExtent(iPos, zHead.eType, zHead.iBodySize, __LINE__);
  return zHead;
}

PrevTrailer SingleFileFileContainer::ReadPrevTrailer(uint64_t iPos) {
  Seek(iPos - TRAILER_READ_SIZE);
  uint8_t acBytes[TRAILER_READ_SIZE];
  if (m_pzStorage->OnRead(acBytes, 8) != 8) st_Raise("nRead == sizeof(INT)", __LINE__);
  if (m_pzStorage->OnRead(acBytes + 8, 2) != 2) st_Raise("nRead == sizeof(INT)", __LINE__);
  PrevTrailer zPrev;
  zPrev.eType = acBytes[8];
  zPrev.bUsed = (acBytes[9] & 1) != 0;
  if (zPrev.eType == RECORD_TYPE_SMALL) {
    zPrev.iBodySize = acBytes[7];
  } else if (zPrev.eType == RECORD_TYPE_HEADER || zPrev.eType == RECORD_TYPE_LARGE) {
    for (int i = 7; i >= 0; --i) zPrev.iBodySize = (zPrev.iBodySize << 8) | acBytes[i];
  } else {
    st_Raise("Invalid record type. iFile is wrong, maybe", __LINE__);
  }
  return zPrev;
}

void SingleFileFileContainer::WriteRecordFrame(uint8_t eType, bool bUsed, uint64_t iBodySize,
                                               uint64_t iFileSize) {
  WriteByte(eType);
  WriteByte(bUsed ? 1 : 0);
  WriteRecordInt(eType, iBodySize);
  WriteRecordInt(eType, iFileSize);
  Skip(iBodySize);
  WriteRecordInt(eType, iBodySize);
  WriteByte(eType);
  WriteByte(bUsed ? 1 : 0);
}

void SingleFileFileContainer::WriteUsedRecord(uint8_t eType, kfc::KxuFile* pzSource,
                                              uint64_t iBodySize, uint64_t iLength) {
  WriteByte(eType);
  WriteByte(1);
  WriteRecordInt(eType, iBodySize);
  WriteRecordInt(eType, iLength);
  const uint64_t iContentStart = GetPosition();
  // The copy is bounded to the measured length, so that a source that delivers
  // more than it said cannot overwrite the record behind this one.
  const uint64_t iSourcePos = static_cast<uint64_t>(pzSource->OnGetPosition());
  kfc::KxuPartialFile zBounded(pzSource, iSourcePos, iSourcePos + iLength);
  kfc::KfxCopyFile(&zBounded, m_pzStorage);
  if (GetPosition() != iContentStart + iLength) st_Raise("nCopied == iLength", __LINE__);
  if (iLength < iBodySize) Skip(iBodySize - iLength);
  WriteRecordInt(eType, iBodySize);
  WriteByte(eType);
  WriteByte(1);
}

void SingleFileFileContainer::WriteUnusedRecord(uint64_t iPos, uint64_t iBodySize, uint64_t iNext,
                                                uint64_t iLeft, uint64_t iRight) {
  const RecordHead zHead = ReadRecordHead(iPos);
  if (iBodySize < UNUSED_RECORD_FILE_SIZE)
    st_Raise("iBodySize >= UNUSED_RECORD_FILE_SIZE", __LINE__);
  Seek(iPos);
  WriteByte(zHead.eType);
  WriteByte(0);
  WriteRecordInt(zHead.eType, iBodySize);
  WriteRecordInt(zHead.eType, UNUSED_RECORD_FILE_SIZE);
  WriteRecordInt(RECORD_TYPE_LARGE, iNext);
  WriteRecordInt(RECORD_TYPE_LARGE, iLeft);
  WriteRecordInt(RECORD_TYPE_LARGE, iRight);
  Skip(iBodySize - UNUSED_RECORD_FILE_SIZE);
  WriteRecordInt(zHead.eType, iBodySize);
  WriteByte(zHead.eType);
  WriteByte(0);
}

void SingleFileFileContainer::RewriteNode(const UnusedNode& zNode) {
  WriteUnusedRecord(zNode.iPos, zNode.iBodySize, zNode.iNext, zNode.iLeft, zNode.iRight);
}

bool SingleFileFileContainer::ReadUnusedRecordNode(uint64_t iPos, UnusedNode* pzNode) {
  const RecordHead zHead = ReadRecordHead(iPos);
  if (zHead.iFileSize != UNUSED_RECORD_FILE_SIZE) return false;
  // The links fill the first 24 bytes of the body; a smaller body cannot hold them.
  if (zHead.iBodySize < UNUSED_RECORD_FILE_SIZE) {
    st_Raise("iBodySize >= UNUSED_RECORD_FILE_SIZE", __LINE__);
  }
  pzNode->iPos = iPos;
  pzNode->iBodySize = zHead.iBodySize;
  pzNode->iNext = ReadRecordInt(RECORD_TYPE_LARGE);
  pzNode->iLeft = ReadRecordInt(RECORD_TYPE_LARGE);
  pzNode->iRight = ReadRecordInt(RECORD_TYPE_LARGE);
  return true;
}

UnusedNode SingleFileFileContainer::ReadExistingNode(uint64_t iPos, int32_t iLine) {
  UnusedNode zNode;
  const bool bOk = ReadUnusedRecordNode(iPos, &zNode);
  if (!bOk) st_Raise("bOk", iLine);
  return zNode;
}

// The exact size when present, otherwise the smallest larger size met on the
// search path; *piFound is 0 when there is none.
void SingleFileFileContainer::FindUnusedRecord(uint64_t iSize, uint64_t* piFound,
                                               uint64_t* piParent) {
  uint64_t iParent = 0;
  uint64_t iCandidate = 0;
  uint64_t iCandidateParent = 0;
  uint64_t iStep = 0;
  for (uint64_t iNode = m_iRootPosition; iNode != 0;) {
    CountStep(&iStep, __LINE__);
    const UnusedNode zNode = ReadExistingNode(iNode, __LINE__);
    if (zNode.iBodySize < iSize) {
      iParent = iNode;
      iNode = zNode.iRight;
    } else if (zNode.iBodySize > iSize) {
      iCandidate = iNode;
      iCandidateParent = iParent;
      iParent = iNode;
      iNode = zNode.iLeft;
    } else {
      *piFound = iNode;
      *piParent = iParent;
      return;
    }
  }
  *piFound = iCandidate;
  *piParent = iCandidateParent;
}

void SingleFileFileContainer::InsertToUnusedRecordTree(uint64_t iPos, uint64_t iBodySize) {
  constexpr const char* kName = "SingleFileFileContainer::InsertToUnusedRecordTree";
  try {
    if (m_iRootPosition == 0) {
      WriteUnusedRecord(iPos, iBodySize, 0, 0, 0);
      m_iRootPosition = iPos;
      return;
    }
    uint64_t iNext = 0;
    UnusedNode zNode = ReadExistingNode(m_iRootPosition, __LINE__);
    uint64_t iStep = 0;
    for (;;) {
      CountStep(&iStep, __LINE__);
      uint64_t* const piLink = iBodySize < zNode.iBodySize   ? &zNode.iLeft
                               : iBodySize > zNode.iBodySize ? &zNode.iRight
                                                             : nullptr;
      if (piLink == nullptr) {
        // Same size: the new record joins the chain right behind the node.
        iNext = zNode.iNext;
        zNode.iNext = iPos;
        break;
      }
      if (*piLink == 0) {
        *piLink = iPos;
        break;
      }
      zNode = ReadExistingNode(*piLink, __LINE__);
    }
    WriteUnusedRecord(iPos, iBodySize, iNext, 0, 0);
    RewriteNode(zNode);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t SingleFileFileContainer::RemoveUnusedTreeNode(uint64_t iParent, const UnusedNode& zFound) {
  uint64_t iReplacement = 0;
  if (zFound.iNext != 0) {
    // The next chain member takes the node's place in the tree.
    UnusedNode zNext = ReadExistingNode(zFound.iNext, __LINE__);
    zNext.iLeft = zFound.iLeft;
    zNext.iRight = zFound.iRight;
    RewriteNode(zNext);
    iReplacement = zNext.iPos;
  } else if (zFound.iRight == 0) {
    iReplacement = zFound.iLeft;
  } else if (zFound.iLeft == 0) {
    iReplacement = zFound.iRight;
  } else {
    // The right subtree takes the place; the left one hangs below its smallest node.
    UnusedNode zLeftmost = ReadExistingNode(zFound.iRight, __LINE__);
    uint64_t iStep = 0;
    while (zLeftmost.iLeft != 0) {
      CountStep(&iStep, __LINE__);
      zLeftmost = ReadExistingNode(zLeftmost.iLeft, __LINE__);
    }
    zLeftmost.iLeft = zFound.iLeft;
    RewriteNode(zLeftmost);
    iReplacement = zFound.iRight;
  }

  if (iParent == 0) {
    m_iRootPosition = iReplacement;
    return iReplacement;
  }
  UnusedNode zParent = ReadExistingNode(iParent, __LINE__);
  if (zParent.iLeft == zFound.iPos) {
    zParent.iLeft = iReplacement;
  } else if (zParent.iRight == zFound.iPos) {
    zParent.iRight = iReplacement;
  } else {
    st_Raise("not found. Inconsistent status", __LINE__);
  }
  RewriteNode(zParent);
  return iReplacement;
}

void SingleFileFileContainer::RemoveFromUnusedRecordTree(uint64_t iPos) {
  constexpr const char* kName = "SingleFileFileContainer::RemoveFromUnusedRecordTree";
  try {
    UnusedNode zNode;
    if (!ReadUnusedRecordNode(iPos, &zNode)) return;
    uint64_t iFound = 0;
    uint64_t iParent = 0;
    FindUnusedRecord(zNode.iBodySize, &iFound, &iParent);
    if (iFound == 0) st_Raise("not found. Inconsistent status", __LINE__);
    UnusedNode zFound = ReadExistingNode(iFound, __LINE__);
    if (zFound.iBodySize != zNode.iBodySize) st_Raise("not found. Inconsistent status", __LINE__);
    if (iFound == iPos) {
      RemoveUnusedTreeNode(iParent, zFound);
      return;
    }
    UnusedNode zBefore = zFound;
    uint64_t iStep = 0;
    while (zBefore.iNext != iPos) {
      CountStep(&iStep, __LINE__);
      if (zBefore.iNext == 0) st_Raise("not found. Inconsistent status", __LINE__);
      zBefore = ReadExistingNode(zBefore.iNext, __LINE__);
    }
    zBefore.iNext = zNode.iNext;
    RewriteNode(zBefore);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Whether the unused record at iPos is the tree node of its size or on its chain.
bool SingleFileFileContainer::IsOnChain(uint64_t iPos, uint64_t iBodySize) {
  uint64_t iFound = 0;
  uint64_t iParent = 0;
  FindUnusedRecord(iBodySize, &iFound, &iParent);
  if (iFound == 0) return false;
  UnusedNode zNode = ReadExistingNode(iFound, __LINE__);
  if (zNode.iBodySize != iBodySize) return false;
  uint64_t iStep = 0;
  while (zNode.iPos != iPos) {
    CountStep(&iStep, __LINE__);
    if (zNode.iNext == 0) return false;
    zNode = ReadExistingNode(zNode.iNext, __LINE__);
  }
  return true;
}

void SingleFileFileContainer::MarkRecordUnused(uint64_t iPos) {
  const RecordHead zHead = ReadRecordHead(iPos);
  if (zHead.iBodySize >= UNUSED_RECORD_FILE_SIZE) {
    InsertToUnusedRecordTree(iPos, zHead.iBodySize);
    return;
  }
  Seek(iPos);
  WriteRecordFrame(zHead.eType, false, zHead.iBodySize, 0);
}

uint64_t SingleFileFileContainer::SplitRecord(uint64_t iPos, uint8_t eType, bool bUsed,
                                              uint64_t iBodySize, uint64_t iNeed,
                                              uint64_t iFileSize) {
  if (iBodySize < iNeed) st_Raise("iNeed <= iBodySize", __LINE__);
  const uint64_t iRestTotal = iBodySize - iNeed;
  const uint8_t eRestType =
      iRestTotal <= MAX_SMALL_RECORD_SIZE ? RECORD_TYPE_SMALL : RECORD_TYPE_LARGE;
  if (iRestTotal < GetRecordOverhead(eRestType)) st_Raise("iRestTotal >= overhead", __LINE__);
  const uint64_t iRestBody = iRestTotal - GetRecordOverhead(eRestType);
  Seek(iPos);
  WriteRecordFrame(eType, bUsed, iNeed, iFileSize);
  const uint64_t iRest = iPos + GetRecordOverhead(eType) + iNeed;
  WriteRecordFrame(eRestType, false, iRestBody, 0);
  return iRest;
}

uint64_t SingleFileFileContainer::TakeUnusedRecord(uint64_t iNeed, uint8_t* peType,
                                                   uint64_t* piBodySize) {
  uint64_t iFound = 0;
  uint64_t iParent = 0;
  FindUnusedRecord(iNeed, &iFound, &iParent);
  if (iFound == 0) return 0;
  const UnusedNode zFound = ReadExistingNode(iFound, __LINE__);
  RemoveUnusedTreeNode(iParent, zFound);
  const uint8_t eType = ReadRecordHead(iFound).eType;
  if (zFound.iBodySize <= iNeed + MAX_SLACK_SIZE) {
    *peType = eType;
    *piBodySize = zFound.iBodySize;
    return iFound;
  }
  const uint64_t iRest = SplitRecord(iFound, eType, false, zFound.iBodySize, iNeed, 0);
  MarkRecordUnused(iRest);
  // A large record cut down to a small need becomes a small record of the same
  // extent, whose body is 21 bytes larger.
  const uint8_t eSmallerType = iNeed <= MAX_SMALL_BODY_SIZE ? RECORD_TYPE_SMALL : eType;
  const uint8_t eNewType = ConvertBodySize(eType, eSmallerType, iNeed) > MAX_SMALL_BODY_SIZE
                               ? RECORD_TYPE_LARGE
                               : RECORD_TYPE_SMALL;
  *peType = eNewType;
  *piBodySize = ConvertBodySize(eType, eNewType, iNeed);
  return iFound;
}

// Joins the record at iMergedFile to the record just before it. Returns the
// position of a rest split off a used predecessor, else 0.
uint64_t SingleFileFileContainer::MergeWithPreviousRecord(uint64_t iMergedFile, uint8_t eLaterType,
                                                          uint64_t iLaterBodySize,
                                                          uint8_t ePrevType, bool bPrevUsed,
                                                          uint64_t iPrevBodySize, uint8_t* peType,
                                                          uint64_t* piBodySize) {
  const uint64_t iPrevFileIndex = GetPreviousRecordPosition(iMergedFile, ePrevType, iPrevBodySize);
  uint64_t iMerged = st_Add(st_Add(iPrevBodySize, iLaterBodySize, "merged size fits", __LINE__),
                            GetRecordOverhead(eLaterType), "merged size fits", __LINE__);
  const bool bTooBig = ePrevType == RECORD_TYPE_SMALL && iMerged > MAX_SMALL_BODY_SIZE;
  uint64_t iRest = 0;
  uint8_t eType = ePrevType;
  if (bPrevUsed) {
    const RecordHead zPrev = ReadRecordHead(iPrevFileIndex);
    const uint64_t iContent = zPrev.iFileSize;
    if (iContent > iMerged) st_Raise("iFileSize <= iBodySize", __LINE__);
    if (iMerged - iContent > MAX_SLACK_SIZE || bTooBig) {
      // The predecessor shrinks to its content and the rest becomes unused.
      iRest = SplitRecord(iPrevFileIndex, ePrevType, true, iMerged, iContent, iContent);
    } else {
      Seek(iPrevFileIndex);
      WriteRecordFrame(ePrevType, true, iMerged, iContent);
    }
  } else {
    if (bTooBig) {
      eType = RECORD_TYPE_LARGE;
      iMerged = ConvertBodySize(RECORD_TYPE_SMALL, RECORD_TYPE_LARGE, iMerged);
    }
    Seek(iPrevFileIndex);
    WriteRecordFrame(eType, false, iMerged, 0);
  }
  *peType = eType;
  *piBodySize = iMerged;
  return iRest;
}

void SingleFileFileContainer::CheckIsLocked(int32_t iLine) const {
  if (IsLocked()) st_Raise("!IsLocked()", iLine);
}

void SingleFileFileContainer::CheckFileIndexRange(uint64_t iFile, int32_t iLine) const {
  if (!(GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition())) {
    st_Raise("GetFirstRecordBasePosition() <= iFile && iFile < GetBaseEndPosition()", iLine);
  }
}

uint64_t SingleFileFileContainer::OnAddFile(kfc::KxuFile* pzSource) {
  constexpr const char* kName = "SingleFileFileContainer::OnAddFile";
  try {
    CheckIsLocked(__LINE__);
    const int64_t iSourcePos = pzSource->OnGetPosition();
    const int64_t iSourceLength = pzSource->OnGetLength();
    if (iSourcePos < 0 || iSourceLength < iSourcePos) st_Raise("iLength >= 0", __LINE__);
    const uint64_t iLength = static_cast<uint64_t>(iSourceLength - iSourcePos);
    uint8_t eType = 0;
    uint64_t iBodySize = 0;
    uint64_t iPos = TakeUnusedRecord(iLength, &eType, &iBodySize);
    const bool bAppend = iPos == 0;
    if (bAppend) {
      iPos = m_iBaseEndPosition;
      iBodySize = iLength;
      eType = iLength <= MAX_SMALL_BODY_SIZE ? RECORD_TYPE_SMALL : RECORD_TYPE_LARGE;
      st_Add(st_Add(iPos, GetRecordOverhead(eType), "iPos <= INT64_MAX", __LINE__), iLength,
             "iPos <= INT64_MAX", __LINE__);
    }
    Seek(iPos);
    WriteUsedRecord(eType, pzSource, iBodySize, iLength);
    if (bAppend) m_iBaseEndPosition = GetPosition();
    return iPos;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

kfc::KxuFile* SingleFileFileContainer::OnOpenFile(uint64_t iFile, OpenMode eMode) {
  constexpr const char* kName = "SingleFileFileContainer::OnOpenFile";
  try {
    CheckIsLocked(__LINE__);
    return OpenExistingFile(iFile, eMode);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

kfc::KxuFile* SingleFileFileContainer::OpenExistingFile(uint64_t iFile, OpenMode eMode) {
  constexpr const char* kName = "SingleFileFileContainer::OpenExistingFile";
  try {
    CheckFileIndexRange(iFile, __LINE__);
    Seek(iFile);
    const int32_t iMode = GetPartialFileMode(eMode);
    const RecordHead zHead = ReadRecordHead(iFile);
    if (!zHead.bUsed) {
      erLog(kName, 0, "removed file poitner", kSrc, __LINE__);
      return nullptr;
    }
    // The window must stay inside the record's body.
    if (zHead.iFileSize > zHead.iBodySize) st_Raise("iFileSize <= iBodySize", __LINE__);
    const uint64_t iStart = iFile + GetRecordHeaderSize(zHead.eType);
    const uint64_t iEnd = iStart + zHead.iFileSize;
    auto pzFile = std::make_unique<PartialFileImpl>(iMode, m_pzStorage, iStart, iEnd, this);
    m_bLocked = true;
    return pzFile.release();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void SingleFileFileContainer::OnRemoveFile(uint64_t iFile) {
  constexpr const char* kName = "SingleFileFileContainer::OnRemoveFile";
  try {
    CheckIsLocked(__LINE__);
    CheckFileIndexRange(iFile, __LINE__);
    const PrevTrailer zPrev = ReadPrevTrailer(iFile);
    const RecordHead zCurrRecord = ReadRecordHead(iFile);
    if (!zCurrRecord.bUsed) {
      erLogAndFlush(kName, 0, "already removed", kSrc, __LINE__);
      return;
    }
    uint8_t eType = zCurrRecord.eType;
    uint64_t iBodySize = zCurrRecord.iBodySize;
    Skip(iBodySize);
    if (ReadRecordInt(zCurrRecord.eType) != zCurrRecord.iBodySize) {
      st_Raise("ReadRecordInt(zCurrRecord.eType) == zCurrRecord.iBodySize", __LINE__);
    }
    ReadByte();
    ReadByte();

    const uint64_t iNextPos = GetPosition();
    if (iNextPos < m_iBaseEndPosition) {
      const RecordHead zNext = ReadRecordHead(iNextPos);
      if (!zNext.bUsed) {
        RemoveFromUnusedRecordTree(iNextPos);
        MergeWithPreviousRecord(iNextPos, zNext.eType, zNext.iBodySize, eType, false, iBodySize,
                                &eType, &iBodySize);
      }
    }

    uint64_t iUnused = iFile;
    const bool bStaysSeparate = zPrev.eType == RECORD_TYPE_HEADER ||
                                (zPrev.bUsed && iBodySize >= MIN_SEPARATE_UNUSED_BODY_SIZE);
    if (!bStaysSeparate) {
      uint8_t eMergedType = 0;
      uint64_t iMergedBody = 0;
      if (!zPrev.bUsed) {
        const uint64_t iPrevPos = GetPreviousRecordPosition(iFile, zPrev.eType, zPrev.iBodySize);
        RemoveFromUnusedRecordTree(iPrevPos);
        MergeWithPreviousRecord(iFile, eType, iBodySize, zPrev.eType, false, zPrev.iBodySize,
                                &eMergedType, &iMergedBody);
        iUnused = iPrevPos;
      } else {
        // The freed space becomes slack of the previous file, unless too much of it.
        iUnused = MergeWithPreviousRecord(iFile, eType, iBodySize, zPrev.eType, true,
                                          zPrev.iBodySize, &eMergedType, &iMergedBody);
        if (iUnused == 0) return;
      }
    }
    MarkRecordUnused(iUnused);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool SingleFileFileContainer::OnIsValidStructure() {
  constexpr const char* kName = "OnIsValidStructure";
  try {
    CheckIsLocked(__LINE__);
    for (uint64_t iPos = m_iFirstRecordBasePosition; iPos < m_iBaseEndPosition;) {
      const RecordHead zHead = ReadRecordHead(iPos);
      Skip(zHead.iBodySize);
      const uint64_t iValue = ReadRecordInt(zHead.eType);
      const uint8_t eType2 = ReadByte();
      const bool bUsed2 = (ReadByte() & 1) != 0;
      if (iValue != zHead.iBodySize) st_Raise("iValue == iBodySize", __LINE__);
      if (eType2 != zHead.eType) st_Raise("eType2 == eType", __LINE__);
      if (bUsed2 != zHead.bUsed) st_Raise("bUsed2 == bUsed", __LINE__);
      if (zHead.bUsed && zHead.iFileSize > zHead.iBodySize) {
        st_Raise("iFileSize <= iBodySize", __LINE__);
      }
      if (!zHead.bUsed && zHead.iFileSize != 0) {
        if (zHead.iFileSize != UNUSED_RECORD_FILE_SIZE) {
          st_Raise("UNUSED_RECORD_FILE_SIZE == iFileSize", __LINE__);
        }
        if (!IsOnChain(iPos, zHead.iBodySize)) st_Raise("not found. Inconsistent status", __LINE__);
      }
      iPos += GetRecordOverhead(zHead.eType) + zHead.iBodySize;
    }
    return true;
  }
  KXU_CATCH_RETURN(kName, kSrc, false)
}

// Zero bytes for the files of a replayed history.
void st_WriteZeros(kfc::KxuFile* pzFile, uint64_t nCount) {
  constexpr uint64_t kPiece = 1024;
  const uint8_t acZeros[kPiece] = {};
  while (nCount != 0) {
    const uint64_t n = std::min(nCount, kPiece);
    pzFile->OnWrite(acZeros, n);
    nCount -= n;
  }
}

}  // namespace kfc_private_kfc_utility_KxuFileContainer

namespace kfc {

KxuFileContainer::~KxuFileContainer() = default;

bool KxuFileContainer::OnIsValidStructure() { return true; }

int32_t KxuFileContainer::GetPartialFileMode(OpenMode eMode) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  switch (eMode) {
    case OPEN_MODE_READ:
      return KxuPartialFile::kModeRead;
    case OPEN_MODE_WRITE:
      return KxuPartialFile::kModeWrite;
    case OPEN_MODE_READ_WRITE:
      return KxuPartialFile::kModeRead | KxuPartialFile::kModeWrite;
  }
  st_Raise("invalid mode flag", __LINE__);
}

uint64_t KxuFileContainer::AddFile(KxuFile* pzFile) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  constexpr const char* kName = "KxuFileContainer::AddFile";
  try {
    if (pzFile == nullptr) st_Raise("pzFile != NULL", __LINE__);
    const uint64_t iFile = OnAddFile(pzFile);
    if (iFile == NULL_FILE_INDEX) st_Raise("iFile != NULL_FILE_INDEX", __LINE__);
    return iFile;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuFile* KxuFileContainer::OpenFile(uint64_t iFile, OpenMode eMode, const char* acName,
                                    int32_t iLine) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  try {
    if (iFile == NULL_FILE_INDEX) st_Raise("iFile != NULL_FILE_INDEX", __LINE__);
    KxuFile* const pzFile = OnOpenFile(iFile, eMode);
    if (pzFile == nullptr) st_Raise("pzFile != NULL", __LINE__);
    return pzFile;
  }
  KXU_CATCH_RETHROW_AT(acName, kSrc, iLine)
}

KxuFile* KxuFileContainer::OpenFileToRead(uint64_t iFile) {
  return OpenFile(iFile, OPEN_MODE_READ, "KxuFileContainer::OpenFileToRead", __LINE__);
}

KxuFile* KxuFileContainer::OpenFileToWrite(uint64_t iFile) {
  return OpenFile(iFile, OPEN_MODE_WRITE, "KxuFileContainer::OpenFileToWrite", __LINE__);
}

KxuFile* KxuFileContainer::OpenFileToReadWrite(uint64_t iFile) {
  return OpenFile(iFile, OPEN_MODE_READ_WRITE, "KxuFileContainer::OpenFileToReadWrite", __LINE__);
}

void KxuFileContainer::RemoveFile(uint64_t iFile) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  constexpr const char* kName = "KxuFileContainer::RemoveFile";
  try {
    if (iFile == NULL_FILE_INDEX) st_Raise("iFile != NULL_FILE_INDEX", __LINE__);
    OnRemoveFile(iFile);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuFileContainer::RepeatDebugHistory(const char* acPath) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  constexpr const char* kName = "KxuFileContainer::RepeatDebugHistory";
  try {
    if (acPath == nullptr) st_Raise("acPath != NULL", __LINE__);
    std::ifstream ifs(acPath);
    if (ifs.fail()) st_Raise("!ifs.fail()", __LINE__);
    std::map<uint64_t, uint64_t> zFileIndexMap;
    while (!ifs.eof()) {
      std::string strCommand;
      std::string strFirst;
      std::string strSecond;
      ifs >> strCommand >> strFirst >> strSecond;
      if (strCommand == "Add") {
        const uint64_t iFile = KfxLexicalCast<uint64_t>(strFirst);
        const uint64_t iSize = KfxLexicalCast<uint64_t>(strSecond);
        if (zFileIndexMap.find(iFile) != zFileIndexMap.end()) {
          st_Raise("zFileIndexMap.find(iFile) == zFileIndexMap.end()", __LINE__);
        }
        if (iSize > MAX_HISTORY_FILE_SIZE) st_Raise("iSize <= MAX_HISTORY_FILE_SIZE", __LINE__);
        KxuMemFile zFile(kHistoryFileGrowth, nullptr);
        st_WriteZeros(&zFile, iSize);
        zFile.OnSeek(0, 0);
        zFileIndexMap[iFile] = AddFile(&zFile);
      } else if (strCommand == "Remove") {
        const uint64_t iFile = KfxLexicalCast<uint64_t>(strFirst);
        const auto itFound = zFileIndexMap.find(iFile);
        if (itFound == zFileIndexMap.end()) st_Raise("itFound != zFileIndexMap.end()", __LINE__);
        RemoveFile(itFound->second);
        zFileIndexMap.erase(itFound);
      } else if (!ifs.eof()) {
        erLogAndFlush(kName, 0, "invalid command", kSrc, __LINE__);
      }
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuFileContainer* CreateSingleFileContainer(KxuFile* pzStorage) {
  using namespace kfc_private_kfc_utility_KxuFileContainer;
  constexpr const char* kName = "CreateSingleFileContainer";
  try {
    if (pzStorage == nullptr) st_Raise("pzStorage != NULL", __LINE__);
    return std::make_unique<SingleFileFileContainer>(pzStorage).release();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
