// The attached files of a model or component representation: stored files
// keyed by file id, and the file storage that creates and holds them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kfc_model/KxmAbstractStoredFile.h"
#include "kfc_model/KxmFileStorage.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;

/// Ids compare by their bytes when held in the same encoding, otherwise by
/// their UTF-8 forms: "abc" in the ANSI code page and in UTF-8 is one key.
struct KxmFileIdLess {
  bool operator()(const KxuString& a, const KxuString& b) const { return a < b; }
};

/// The bytes live in the storage; the map keeps, per id, the stored file that
/// the storage handed out right after the bytes were put there. Ids given to
/// the operations must be printable ASCII (0x20 to 0x7E, not empty); adding
/// never replaces an entry that is held.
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

  const KxuRefCountPtr<KxmFileStorage>& GetFileStorage() const { return m_pzFileStorage; }
  /// Releases the previous storage.
  void SetFileStorage(const KxuRefCountPtr<KxmFileStorage>& pzFileStorage) { m_pzFileStorage = pzFileStorage; }

  /// The source's bytes from its position on. Throws "!m_pzFileStorage.IsNull()",
  /// then "KxuString(strFileId).IsPrintableCharactersString()".
  void AddAttachedFile(const std::string& strFileId, KxuFile* pzSource);
  /// The stored file's bytes; the map keeps the storage's stored file. Same checks.
  void AddAttachedFile(const std::string& strFileId, KxmStoredFilePtr pzStoredFile);
  /// Null when the id is absent.
  KxmStoredFilePtr GetAttachedFile(const std::string& strFileId) const;
  bool IsAttachedFileIdExist(const std::string& strFileId) const;
  bool IsEmpty() const;
  /// The entries in id order.
  const FileMap& GetFileMap() const { return m_zFileMap; }
  /// An absent id is no failure. Throws "!m_pzFileStorage.IsNull()".
  void RemoveAttachedFile(const std::string& strFileId);

  /// Appends a copy of every attached-file id (text and encoding), in ascending
  /// id order, after what the vector holds.
  void CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const;
  /// A collected id as the narrow text (default encoding) the operations take.
  static std::string GetFileIdText(const KxuString& strId);

  /// Count, then per entry id, length and bytes. Throws
  /// "!m_pzFileStorage.IsNull()" when there is an entry but no storage.
  void Write(KxmArchive& ar) const;
  /// Adds the entries read to those held (an id held keeps its entry). Throws
  /// "!pzFileStorage.IsNull()" for an entry when there is no storage; the
  /// entries read before a failure stay.
  void Read(KxmArchive& ar);

 protected:
  FileMap m_zFileMap;
  KxuRefCountPtr<KxmFileStorage> m_pzFileStorage;
};

KxmArchive& operator<<(KxmArchive& ar, const KxmAttachedFileMap& zMap);
KxmArchive& operator>>(KxmArchive& ar, KxmAttachedFileMap& zMap);

}  // namespace kfc
