// The file interface over a standard stream buffer that it owns; the model-file
// readers and writers reach the member streams of file packages through it.
#pragma once

#include <cstdint>
#include <memory>
#include <streambuf>

#include "kfc_utility/KxuFile.h"

namespace kfc {

/// Keeps its own position, since a stream buffer need not be able to tell one.
/// Operations that need the stream buffer throw "null access" while none is attached.
class KxuStreamBufFile : public KxuFile {
 public:
  KxuStreamBufFile() = default;
  /// Takes over pzBuf (AttachStreamBuf).
  explicit KxuStreamBufFile(std::unique_ptr<std::streambuf> pzBuf);
  ~KxuStreamBufFile() override;

  /// Closes the current stream buffer, takes over pzBuf and starts from the
  /// position it reports (0 when it cannot tell). Throws "pzBuf != NULL" for null.
  void AttachStreamBuf(std::unique_ptr<std::streambuf> pzBuf);
  /// Flushes and deletes the stream buffer; an empty file stays empty.
  void Close();
  /// Hands the stream buffer back undeleted (null when empty); the file is empty afterwards.
  std::unique_ptr<std::streambuf> DetachStreamBuf();

  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Calls the stream buffer until every byte is taken; throws "failed to write
  /// all buffer" when a call takes none.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// nFrom 0 from the beginning, 2 from the end, anything else from the current
  /// position. Throws "pubseekoff was failed." when the stream buffer refuses.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  /// Not supported: throws "false".
  int64_t OnGetLength() override;

 private:
  std::streambuf& Buf() const;

  std::unique_ptr<std::streambuf> m_pzBuf;
  int64_t m_iPosition = 0;
};

}  // namespace kfc
