// The file container for large scratch data: files live as blocks of a data
// file, and the free blocks are indexed by size in a tree kept in an index file.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "kfc_utility/KxuFileContainer.h"

namespace kfc {

class KxuWinMappedFile;

/// Data file: 8 zero bytes, then blocks without gaps up to the data end. A block
/// is (block size, file size, content, slack, own position), all positions and
/// sizes unsigned 64-bit little-endian; file size equal to block size marks a
/// free block. The index file holds 360-byte nodes of a range tree whose leaves
/// hold (block size, block position) entries of the free blocks, sorted by
/// size, so that the smallest fitting block is found by one descent.
/// Both files are normally mapped scratch files, whose mappings the container
/// grows ahead of need. The format lives as long as the container object.
class KxuFastFileContainer : public KxuFileContainer {
 public:
  using Position = uint64_t;

  /// The opened file: a window over a block's content that unlocks its owner.
  class PartialFileImpl : public KxuPartialFile {
   public:
    PartialFileImpl(int32_t iMode, KxuFile* pzDataFile, uint64_t uStart, uint64_t uEnd,
                    KxuFastFileContainer* pzOwner);
    ~PartialFileImpl() override;

   private:
    KxuFastFileContainer* m_pzOwner;
  };

  /// Both files empty and positioned at 0; neither is owned. A mapped file
  /// (KxuWinMappedFile) is mapped here when it is not yet. iOrder, the most
  /// entries of an index node, is made even and kept within [2, 20].
  /// Throws "pzDataFile != NULL && pzIndexFile != NULL" and the files' errors.
  KxuFastFileContainer(KxuFile* pzDataFile, KxuFile* pzIndexFile, int iOrder);
  /// Writes nothing and touches neither file.
  ~KxuFastFileContainer() override;

  uint64_t OnAddFile(KxuFile* pzSource) override;
  KxuFile* OnOpenFile(uint64_t iFile, OpenMode eMode) override;
  /// Merges the freed block with free neighbours. A block that is free already
  /// is reported ("already removed") and left as it is.
  void OnRemoveFile(uint64_t iFile) override;
  /// Walks the blocks of the data file and the nodes of the index; false, with
  /// the first failure reported, for a damaged walk (a block size of 0 among them).
  bool OnIsValidStructure() override;

  bool IsLocked() const { return m_bLocked; }
  uint32_t GetOrder() const { return m_nOrder; }
  Position GetDataEnd() const { return m_iDataEnd; }
  Position GetIndexRoot() const { return m_iIndexRoot; }

  // The free-block index. Node 0 means the root.

  /// Adds the entry (key = block size, value = block position); false when the
  /// node is not in use or does not cover the key.
  bool InsertFreeBlock(Position iNode, Position iKey, Position iValue);
  /// Removes the entry with this value from a leaf covering the key.
  bool RemoveFreeBlock(Position iNode, Position iKey, Position iValue);
  /// (key, value) of the smallest entry whose key is at least iNeed.
  std::optional<std::pair<Position, Position>> FindFreeBlock(Position iNode, Position iNeed);

 private:
  static constexpr int kMaxNodeEntries = 40;  // 320 bytes of 8-byte values

  struct IndexNode {
    bool bInUse = false;
    bool bInner = false;
    uint8_t nCount = 0;
    Position iLow = 0;
    Position iHigh = 0;
    Position iParent = 0;
    Position iSelf = 0;
    // Leaf: key, value pairs; inner: child positions.
    Position aEntries[kMaxNodeEntries] = {};
  };

  void Initialize(KxuFile* pzDataFile, KxuFile* pzIndexFile, int iOrder);
  void EnsureMappingCapacity(uint64_t nExtra);

  // Data file access at its position.
  void SeekData(Position iPos);
  Position ReadPosition();
  void WritePosition(Position iValue);
  void WriteUsedBlock(KxuFile* pzSource, Position iBlockSize, Position iLength);
  Position TakeFreeBlock(Position iNeed, Position* piSize);
  void CheckBlock(Position iPos, Position iBlockSize, int32_t iLine) const;
  void CheckFileIndex(Position iFile, int32_t iLine) const;

  // Index file access.
  Position AllocateIndexNode();
  IndexNode ReadIndexNode(Position iPos);
  void WriteIndexNode(const IndexNode& zNode);
  void FreeIndexNode(IndexNode* pzNode);
  Position ResolveNode(Position iNode) const;
  void CheckDepth(uint64_t nDepth, int32_t iLine) const;

  bool InsertFreeBlock(Position iNode, Position iKey, Position iValue, uint64_t nDepth);
  bool RemoveFreeBlock(Position iNode, Position iKey, Position iValue, uint64_t nDepth);
  std::optional<std::pair<Position, Position>> FindFreeBlock(Position iNode, Position iNeed,
                                                             uint64_t nDepth);
  void SplitIndexNode(const IndexNode& zNode, IndexNode* pzLeft, IndexNode* pzRight);
  bool RemoveEmptyIndexNode(Position iPos, uint64_t nDepth);
  bool WidenChildRanges(Position iPos);

  KxuFile* m_pzDataFile = nullptr;
  KxuFile* m_pzIndexFile = nullptr;
  Position m_iDataEnd = 0;
  bool m_bLocked = false;
  uint64_t m_nIndexNodeCount = 0;
  uint64_t m_nIndexSlotCount = 0;
  Position m_iIndexRoot = 0;
  uint64_t m_iProbeIndex = 0;
  uint32_t m_nOrder = 0;
  KxuWinMappedFile* m_pzMappedDataFile = nullptr;
  bool m_bDataMappingGivenUp = true;
  KxuWinMappedFile* m_pzMappedIndexFile = nullptr;
  bool m_bIndexMappingGivenUp = true;
  // The mapping sizes this container asked for; 0 for a mapping made by the
  // caller, whose size it has not learnt yet.
  uint64_t m_nDataMappingSize = 0;
  uint64_t m_nIndexMappingSize = 0;
};

}  // namespace kfc
