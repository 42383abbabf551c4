// A growable file in memory: the archive gathers a serialisation step in it
// before its size is known, and the data model uses it as a scratch file.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Bytes held in equal blocks, so that growing never moves what was written.
/// A caller may lend a first block of at least one block size, which serves as
/// block 0 and is never freed by the file. The five memory operations are
/// virtual so that a derived class can take its memory elsewhere.
class KxuMemFile : public KxuFile {
 public:
  /// nBlockSize must be above 0 for the file to grow; pFirstBlock may be null.
  explicit KxuMemFile(uint64_t nBlockSize, void* pFirstBlock = nullptr);
  ~KxuMemFile() override;

  /// 0 at or past the length.
  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Grows the file first when needed; throws KxuMemoryException when it cannot,
  /// with the file unchanged. A write after a seek past the length fills the
  /// gap with zero bytes.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// nFrom 0 start, 1 position, 2 length. Returns -1, the position unchanged,
  /// for another nFrom or for a target before the start.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  int64_t OnGetLength() override;

  /// Plain heap allocation; null when none is had.
  virtual void* Alloc(uint64_t nSize);
  /// Plain heap reallocation; null when none is had (the block then stays).
  virtual void* Realloc(void* pBlock, uint64_t nSize);
  virtual void MemCopy(void* pDest, const void* pSrc, uint64_t nCount);
  virtual void Free(void* pBlock);
  /// Adds blocks until nRequired bytes fit. Throws KxuMemoryException for a
  /// block size of 0 or when a block cannot be had; the blocks obtained in this
  /// call are then freed and the file keeps what it had.
  virtual void GrowFile(uint64_t nRequired);

  /// Frees the owned blocks and clears block size, position, capacity and
  /// length; a later write throws KxuMemoryException. Closing twice is harmless.
  void Close();

 protected:
  /// Whether Close frees the allocated blocks.
  bool m_bOwnsBlocks = true;

 private:
  uint8_t* Block(uint64_t nIndex) const;
  // Copies between the file from the position and pBytes, block piece by piece.
  void CopyOut(uint8_t* pBytes, uint64_t nCount);
  void CopyIn(const uint8_t* pBytes, uint64_t nCount);
  // Clears the bytes [uFrom, uTo), which must lie within the capacity.
  void ZeroFill(uint64_t uFrom, uint64_t uTo);

  uint64_t m_nBlockSize;
  uint64_t m_uPosition = 0;
  uint64_t m_nCapacity = 0;
  int64_t m_iLength = 0;
  std::vector<void*> m_vecBlocks;
  void* m_pFirstBlock;
};

}  // namespace kfc
