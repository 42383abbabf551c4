// The file storage that keeps whole files under file ids for an owner's
// attached-file map; held through counted pointers.
#pragma once

#include <memory>
#include <string>

#include "kfc_model/KxmAbstractStoredFile.h"
#include "kfc_utility/KxuFile.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"

namespace kfc {

/// Base of the storages (in memory, in a temporary directory) that create and
/// hold the stored files of an attached-file map. Files handed out by the
/// open operations belong to the caller.
class KxmFileStorage : public KxuRefCountPointeeBase {
 public:
  ~KxmFileStorage() override = default;

  bool IsFileExist(const std::string& strFileId) { return OnIsFileExist(strFileId); }

  virtual bool OnIsFileExist(const std::string& strFileId) = 0;
  /// Copies the stored file's bytes into the file opened for writing under the id.
  /// Throws "pzFile != NULL".
  virtual void OnAddAbstractStoredFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile);
  /// Copies the source from its position to its end into the file opened for
  /// writing under the id. Throws "pzFile != NULL".
  virtual void OnAddFile(const std::string& strFileId, KxuFile* pzSource);
  /// The stored file of the id; null when the storage has none (memory controller).
  virtual KxmStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) = 0;
  virtual std::unique_ptr<KxuFile> OnOpenFileToRead(const std::string& strFileId) = 0;
  /// Starts the id's file anew.
  virtual std::unique_ptr<KxuFile> OnOpenFileToWrite(const std::string& strFileId) = 0;
  virtual std::unique_ptr<KxuFile> OnOpenFileToReadWrite(const std::string& strFileId) = 0;
  /// An absent id is no failure.
  virtual void OnRemoveFile(const std::string& strFileId) = 0;
};

}  // namespace kfc
