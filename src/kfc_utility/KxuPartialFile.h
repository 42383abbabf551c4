// A window onto the bytes between two offsets of another file; the file
// containers hand out their logical files as such windows.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Slice [start, end) of an inner file that it does not own. It shares the inner
/// file's position and keeps none of its own. Reads stop at the slice's end and
/// find nothing outside the slice; writes may grow the slice up to the write
/// limit and are refused whole when they would leave [start, write limit].
class KxuPartialFile : public KxuFile {
 public:
  static constexpr int32_t kModeRead = 1;
  static constexpr int32_t kModeWrite = 2;
  static constexpr uint64_t kUnlimited = ~uint64_t{0};

  /// Read-only slice. Throws "pzFile != NULL" for a null inner file and
  /// "uStart <= uEnd" for a slice that ends before it starts or past 2^63 - 1.
  KxuPartialFile(KxuFile* pzFile, uint64_t uStart, uint64_t uEnd);
  /// iMode: kModeRead | kModeWrite bits; uWriteLimit: the largest absolute end
  /// that writes may reach, kUnlimited for none. Same checks as above.
  KxuPartialFile(int32_t iMode, KxuFile* pzFile, uint64_t uStart, uint64_t uEnd,
                 uint64_t uWriteLimit);
  ~KxuPartialFile() override;

  bool IsReadable() const { return (m_iMode & kModeRead) != 0; }
  bool IsWritable() const { return (m_iMode & kModeWrite) != 0; }

  /// Throws "IsReadable()" without read access. Returns 0 while the inner
  /// position lies outside the slice.
  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Throws "IsWritable()" without write access, and "Some data cannot be
  /// written." (nothing written) when the bytes would start before the slice or
  /// end past the write limit. Moves the end when the write reaches past it.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// nFrom 1 from the current position, 2 from the slice's end, any other value
  /// from the slice's start. Returns the position relative to the start.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  int64_t OnGetLength() override;
  /// Null for size 0 or a range not inside the slice; else the inner file's answer.
  uint8_t* OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) override;
  void OnReleaseDirectBuffer() override;

 private:
  KxuFile* m_pzFile;
  int32_t m_iMode;
  uint64_t m_uStart;
  uint64_t m_uEnd;
  uint64_t m_uWriteLimit;
};

}  // namespace kfc
