// The file interface over an operating-system file handle of a scratch file:
// created anew for this process alone and gone when its handle closes.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuString.h"
#include "platform/pf_File.h"

namespace kfc {

/// Owns its handle while open. Operations other than Open and the queries need
/// an open file and throw the failed call's condition on a closed one.
class KxuWinFile : public KxuFile {
 public:
  /// Closed.
  KxuWinFile();
  /// Attaches an open handle; acPath (default encoding) may be null.
  explicit KxuWinFile(PfFileHandle hFile, const char* acPath = nullptr);
  /// Creates the scratch file strPath (Open); throws KxuFileException (generic,
  /// the path) when it cannot.
  explicit KxuWinFile(const KxuString& strPath);
  ~KxuWinFile() override;

  /// Closes the current handle and attaches hFile with acPath (null: "").
  void AttachFile(PfFileHandle hFile, const char* acPath = nullptr);
  /// Closes, then creates strPath for reading and writing, for this object
  /// alone, to be deleted when closed. The name must not exist yet: an existing
  /// file or a link planted under the name is refused, not overwritten or
  /// followed, and so is a name the code page cannot hold exactly. Returns
  /// whether the file is open; the path stays recorded either way.
  bool Open(const KxuString& strPath);
  /// OnClose, then closes the handle; the system deletes the scratch file.
  void Close();
  /// Hands the open handle over unclosed; the object is closed afterwards.
  /// Throws "m_hFile != INVALID_HANDLE_VALUE" when closed.
  PfFileHandle DetachFile();
  bool IsOpened() const { return m_hFile != kPfInvalidFile; }

  std::string OnGetFilePath() const override;
  /// Throws "iRet != 0" when the system read fails.
  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  /// Throws "iRet != 0" when the system write fails.
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  /// Throws "unknown nFrom value." for nFrom other than 0, 1, 2; -1 when the
  /// system refuses the move.
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  /// -1 when the system cannot tell.
  int64_t OnGetLength() override;

 protected:
  /// Called by Close before the handle closes; nothing here.
  virtual void OnClose();

  /// Reports the library exception in flight under "KxuWinFile::HandleException"
  /// and throws it on.
  [[noreturn]] static void HandleException(int32_t iLine);

  PfFileHandle GetHandle() const { return m_hFile; }

 private:
  PfFileHandle m_hFile = kPfInvalidFile;
  KxuString m_strPath;
};

}  // namespace kfc
