// A fixed-size buffer in front of another file, for the binary archive's many
// small reads or writes; large transfers bypass it in whole buffer multiples.
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Works in one direction: the first OnRead makes it a loading file, the first
/// OnWrite a storing file, and the other direction then throws. The inner file
/// is not owned and stays open; destruction flushes into it.
class KxuBufferFile : public KxuFile {
 public:
  /// Throws "pzFile != NULL" for a null inner file and "nBufferSize > 0" for a
  /// capacity that is not positive.
  KxuBufferFile(KxuFile* pzFile, int32_t nBufferSize);
  ~KxuBufferFile() override;

  bool IsLoading() const { return m_bLoading; }
  /// Storing until the first read decides otherwise.
  bool IsStoring() const { return !m_bLoading; }

  std::string OnGetFilePath() const override;
  /// Throws "lpBuf != NULL" and "IsLoading()" before any byte moves.
  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Throws "lpBuf != NULL" and "IsStoring()" before any byte moves.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// Flushes, then seeks the inner file.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  /// Loading: gives the unread buffered bytes back to the inner file by seeking
  /// it back. Storing: writes the buffered bytes to the inner file.
  void OnFlush() override;
  /// Loading: the inner length; storing: that or this file's position, the larger.
  int64_t OnGetLength() override;
  uint8_t* OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) override;
  void OnReleaseDirectBuffer() override;

 private:
  // Allocates the buffer at the first transfer and fixes the direction.
  void StartTransfer(bool bLoading);
  // Reads from the inner file into pDest, calling it at least once, until nWant
  // bytes arrived, a call gives 0, or (bStopEarly) at least nEnough arrived.
  uint64_t ReadInner(uint8_t* pDest, uint64_t nWant, bool bStopEarly, uint64_t nEnough);

  bool m_bLoading = false;
  int32_t m_nBufferSize;
  KxuFile* m_pzFile;
  // Offsets into the buffer: next byte to hand out or to fill, and the end of
  // the valid bytes (loading) or of the buffer (storing).
  uint64_t m_uCurrent = 0;
  uint64_t m_uLimit = 0;
  std::unique_ptr<uint8_t[]> m_pBuffer;
};

}  // namespace kfc
