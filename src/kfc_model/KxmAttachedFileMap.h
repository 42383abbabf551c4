// The attached files of a model or component representation: stored files
// keyed by file id, and the file storage that creates and holds them.
#pragma once

#include <map>
#include <vector>

#include "kfc_model/KxmAbstractStoredFile.h"
#include "kfc_model/KxmFileStorage.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

/// Ids compare by their bytes when held in the same encoding, otherwise by
/// their UTF-8 forms: "abc" in the ANSI code page and in UTF-8 is one key.
struct KxmFileIdLess {
  bool operator()(const KxuString& a, const KxuString& b) const { return a < b; }
};

class KxmAttachedFileMap {
 public:
  /// Each entry holds one reference to its stored file.
  using FileMap = std::map<KxuString, KxmStoredFilePtr, KxmFileIdLess>;

  /// Without a storage.
  KxmAttachedFileMap();
  /// Takes a reference to the storage (null allowed).
  explicit KxmAttachedFileMap(const KxuRefCountPtr<KxmFileStorage>& pzFileStorage);
  KxmAttachedFileMap(const KxmAttachedFileMap&) = delete;
  KxmAttachedFileMap& operator=(const KxmAttachedFileMap&) = delete;
  /// Releases the storage's reference, then every entry's.
  virtual ~KxmAttachedFileMap();

  /// Appends a copy of every attached-file id (text and encoding), in ascending
  /// id order, after what the vector holds.
  void CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const;

 protected:
  FileMap m_zFileMap;
  KxuRefCountPtr<KxmFileStorage> m_pzFileStorage;
};

}  // namespace kfc
