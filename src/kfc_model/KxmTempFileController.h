// The file storage of a component representation's attached files: one file
// per id in a private temporary directory, removed with the controller.
#pragma once

#include <memory>
#include <string>

#include "kfc_model/KxmFileStorage.h"
#include "kfc_utility/KxuTemporaryDirectory.h"

namespace kfc {

/// The directory opens on the first open operation. An id becomes one file
/// name in it: an id that is empty, holds a path separator, a colon or a
/// control character, or is "." or "..", is refused before any path is built,
/// since ids also come from model files.
class KxmTempFileController : public KxmFileStorage {
 public:
  KxmTempFileController();
  /// Closes the directory: every file in it is deleted.
  ~KxmTempFileController() override;

  /// The directory's path; empty before it was opened.
  std::string GetDirectoryPath() const;
  /// Opens the directory (made on the first call) and returns its path.
  std::string OpenDirectory();

  /// False before the directory was opened: it holds nothing then.
  bool OnIsFileExist(const std::string& strFileId) override;
  /// A stored file naming the id's file. Throws "IsFileExist(strFileId)".
  KxmStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) override;
  /// Stdio files opened "rb", "wb", "rb+"; a file that cannot be opened throws
  /// "zFile.IsOpened()".
  std::unique_ptr<KxuFile> OnOpenFileToRead(const std::string& strFileId) override;
  std::unique_ptr<KxuFile> OnOpenFileToWrite(const std::string& strFileId) override;
  std::unique_ptr<KxuFile> OnOpenFileToReadWrite(const std::string& strFileId) override;
  /// Nothing before the directory was opened or when the file is missing.
  void OnRemoveFile(const std::string& strFileId) override;

 private:
  std::unique_ptr<KxuFile> OpenFile(const std::string& strFileId, const char* acMode);

  std::unique_ptr<KxuTemporaryDirectory> m_pzTemporaryDirectory;
};

}  // namespace kfc
