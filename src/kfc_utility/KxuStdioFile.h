// The file interface over a buffered stream of the run-time library: every file
// on disk that the library opens by name is read and written through it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// Owns its stream while open. Reads and writes may alternate: the stream is
/// repositioned in between, as the run-time library requires. Operations on a
/// closed file throw "m_pFile".
class KxuStdioFile : public KxuFile {
 public:
  /// Closed.
  KxuStdioFile();
  /// Attaches an open stream; acPath (default encoding) may be null.
  explicit KxuStdioFile(std::FILE* pFile, const char* acPath = nullptr);
  /// Opens strPath with the fopen mode; throws KxuFileException (generic, the
  /// path) when it cannot.
  KxuStdioFile(const KxuString& strPath, const char* acMode);
  ~KxuStdioFile() override;

  /// Closes the current stream and attaches pFile with acPath (null: "").
  void AttachFile(std::FILE* pFile, const char* acPath = nullptr);
  /// Closes, then opens strPath with the fopen mode. False when it cannot; the
  /// path stays recorded either way.
  bool Open(const KxuString& strPath, const char* acMode);
  /// Closes the stream (its result ignored); a closed file stays closed.
  void Close();
  /// Hands the open stream over unclosed; the file is closed afterwards.
  /// Throws "m_pFile" when no stream is open.
  std::FILE* DetachFile();
  bool IsOpened() const { return m_pFile != nullptr; }

  std::string OnGetFilePath() const override;
  /// A short count is the only sign of a failed read.
  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Throws "nWrite == (size_t)nCount" when not every byte is taken.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// Throws "unknown nFrom value." for nFrom other than 0, 1, 2, before anything changes.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  /// By seeking to the end and back.
  int64_t OnGetLength() override;

 private:
  enum LastOperation : int32_t { kNone = 0, kWrite = 1, kRead = 2 };

  // Reports the library exception in flight under "KxuStdioFile::HandleException"
  // and throws it on.
  [[noreturn]] static void HandleException(int32_t iLine);
  std::FILE* Stream(int32_t iLine) const;

  std::FILE* m_pFile = nullptr;
  KxuString m_strPath;
  int32_t m_iLastOperation = kNone;
};

}  // namespace kfc
