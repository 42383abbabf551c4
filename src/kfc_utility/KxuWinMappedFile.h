// A scratch file that can switch to a memory mapping: transfers become copies
// into mapped views, and callers may work on the bytes in place.
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_utility/KxuWinFile.h"
#include "platform/pf_Mapping.h"

namespace kfc {

/// Unmapped, it behaves as KxuWinFile. Mapped, it keeps its own position (the
/// handle's file pointer stays put) and moves bytes through a read view and a
/// write view, each covering the whole mapping, so that transfers reuse one view
/// until the mapping grows and alternating reads and writes do not remap.
/// A mapped transfer beyond the mapping size throws "fail to get view.";
/// callers grow the mapping first.
class KxuWinMappedFile : public KxuWinFile {
 public:
  /// The part of the file that one view covers: [uFirst, uLast).
  struct MappedView {
    uint8_t* pBase = nullptr;
    uint64_t uFirst = 0;
    uint64_t uLast = 0;
  };

  KxuWinMappedFile();
  explicit KxuWinMappedFile(PfFileHandle hFile, const char* acPath = nullptr);
  explicit KxuWinMappedFile(const KxuString& strPath);
  ~KxuWinMappedFile() override;

  /// Flushes, ends any mapping, and maps the file for at least nSize bytes (a
  /// size below the granularity becomes the granularity; 0 maps the file as it
  /// is). A writable mapping grows the file to the mapping size. The kept
  /// position starts at the handle's file pointer. False for a closed file or
  /// when the system refuses, the file then unmapped. Call again to grow.
  bool PrepareFileMapping(uint64_t nSize, bool bReadOnly);
  /// Unmaps both views and ends the mapping; the handle's file pointer moves to
  /// the kept position so that unmapped transfers go on where mapped ones stopped.
  void CloseFileMapping();
  /// A pointer to [position, position + size) through zView, remapping the view
  /// when it does not cover the range. Null without a mapping, for a writable
  /// pointer of a read-only mapping, for a range beyond the mapping size, while
  /// another pointer is out, or when the system refuses the view. A view record
  /// other than the file's own two is the caller's to unmap (pfUnmapView).
  uint8_t* GetMappedPointer(uint64_t position, uint64_t size, MappedView& zView, bool bReadOnly);
  bool IsMapped() const { return m_pzMapping != nullptr; }

  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  /// Mapped: unmaps the write view (the read view stays).
  void OnFlush() override;
  uint8_t* OnGetDirectBuffer(bool bReadOnly, uint64_t position, uint64_t size) override;
  void OnReleaseDirectBuffer() override;

 protected:
  void OnClose() override;

 private:
  struct MappingClose {
    void operator()(PfFileMapping* pzMapping) const { pfCloseFileMapping(&pzMapping); }
  };

  static void UnmapView(MappedView& zView);

  std::unique_ptr<PfFileMapping, MappingClose> m_pzMapping;
  uint64_t m_nMappingSize = 0;
  bool m_bReadOnly = true;
  MappedView m_zReadView;
  MappedView m_zWriteView;
  int64_t m_iKeptPosition = 0;
  bool m_bPointerOut = false;
};

}  // namespace kfc
