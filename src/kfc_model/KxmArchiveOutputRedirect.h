// Lets a writer put a count in front of items it only counts while writing them:
// the items go to a memory file first and are copied behind the count.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuMemFile.h"

namespace kfc {

class KxmArchive;
class KxuFile;

/// While active, the archive writes into the redirect's memory file, whose
/// first 1024-byte block lies inside the redirect, so short outputs allocate
/// nothing. The bytes that end up in the archive are those of writing the
/// count first.
///
///   KxmArchiveOutputRedirect zRedirect(ar);   // items go to memory
///   ... write the items, counting them ...
///   zRedirect.Restore();
///   ar.WriteCompactCount(nItems);             // the count goes to the archive
///   zRedirect.CopyToArchive();                // the items follow it
class KxmArchiveOutputRedirect {
 public:
  static constexpr uint64_t kBlockSize = 1024;

  /// Flushes the archive's buffer to its file and puts the memory file in its place.
  explicit KxmArchiveOutputRedirect(KxmArchive& ar);
  KxmArchiveOutputRedirect(const KxmArchiveOutputRedirect&) = delete;
  KxmArchiveOutputRedirect& operator=(const KxmArchiveOutputRedirect&) = delete;
  /// Restores the archive's file; a failure is reported, not thrown.
  ~KxmArchiveOutputRedirect();

  /// When active: flushes the buffer into the memory file and gives the archive
  /// its file back. Nothing when already restored.
  void Restore();
  /// Restore, flush the archive's buffer to its file, then copy the bytes
  /// gathered behind it.
  void CopyToArchive();
  /// The bytes gathered so far (complete after Restore).
  uint64_t GetByteCount() const;

 private:
  KxmArchive& m_zArchive;
  KxuFile* m_pzSavedFile;
  alignas(8) uint8_t m_acFirstBlock[kBlockSize];
  KxuMemFile m_zMemFile;
};

}  // namespace kfc
