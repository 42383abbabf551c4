// The file storage of a model session's attached files: every file held in
// memory under its id.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kfc_model/KxmFileStorage.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// Adding under an id that is held already keeps the first bytes. Windows
/// handed out refer to the entry's memory file without owning it: delete them
/// before the entry goes.
class KxmMemFileController : public KxmFileStorage {
 public:
  KxmMemFileController();
  ~KxmMemFileController() override;

  bool OnIsFileExist(const std::string& strFileId) override;
  /// A memory copy of the stored file's bytes, unless the id is held.
  void OnAddAbstractStoredFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile) override;
  /// A memory copy of the source from its position, unless the id is held.
  void OnAddFile(const std::string& strFileId, KxuFile* pzSource) override;
  /// Null when the id is absent.
  KxmStoredFilePtr OnGetAbstractStoredFile(const std::string& strFileId) override;
  /// A read-only window from offset 0. Throws "it != m_zMemFileMap.end()".
  std::unique_ptr<KxuFile> OnOpenFileToRead(const std::string& strFileId) override;
  /// Replaces the entry by an empty file; a write-only window on it.
  std::unique_ptr<KxuFile> OnOpenFileToWrite(const std::string& strFileId) override;
  /// The entry (made empty when absent) in a read-write window from offset 0.
  std::unique_ptr<KxuFile> OnOpenFileToReadWrite(const std::string& strFileId) override;
  void OnRemoveFile(const std::string& strFileId) override;

 private:
  using MemFileMap = std::map<KxuString, KxuRefCountPtr<KxmMemoryStoredFile>>;
  void Insert(const std::string& strFileId, const KxuRefCountPtr<KxmMemoryStoredFile>& pzFile);

  MemFileMap m_zMemFileMap;
};

}  // namespace kfc
