// One operation's undo record: the states objects had before the operation
// changed or deleted them, archived into a storage file, and their restoration.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmArchive;
class KxmModelSession;
class KxmObject;
class KxmObjectHeader;
class KxmOpMementoDeque;
class KxmUndoManager;
class KxuFile;

/// Entries name objects by header only; each header stays pinned in the header
/// manager while an entry names it, so that a deleted object can come back under
/// the header everybody else still refers to. The data lives in a scratch file
/// of the deque's temporary directory, created for this memento alone and gone
/// with it, or in a memory file.
class KxmOpMemento {
 public:
  enum Kind : int32_t {
    kDeleted = 0,
    kReleased = 1,
    kChanged = 3,
    kModelChanged = 4,
    kNullOperation = 5,
  };
  struct Entry {
    int32_t m_iKind;
    KxmObjectHeader* m_pzHeader;
    int64_t m_iDataPosition;
    int64_t m_iRelationsPosition;
  };

  explicit KxmOpMemento(KxmOpMementoDeque* pzDeque);
  KxmOpMemento(const KxmOpMemento&) = delete;
  KxmOpMemento& operator=(const KxmOpMemento&) = delete;
  /// Unpins the headers (disposing of keep-alive data of headers gone for good)
  /// and drops the storage file.
  virtual ~KxmOpMemento();

  /// Brings the recorded states back (null operations are dropped first).
  /// False when the first entry left records a release: undo goes on to the
  /// memento beneath. Exceptions pass; a half-done restoration stays.
  virtual bool Restore();

  /// Writes the whole object: kind 1 when bReleased, else 0. True.
  bool RecordObject(KxmObject* pObject, bool bReleased);
  /// Writes the object's state before a change: the plug-in's own form, the
  /// model's contents (kind 4) or the whole object (kind 3). True.
  bool RecordChange(KxmObject* pObject);
  bool AddNullOperation();
  /// Unpins every header and empties the entries; true.
  bool ReleaseEntries();

  bool ContainsHeader(const KxmObjectHeader* pzHeader) const;
  bool IsMerged() const { return m_bMerged; }
  bool SetMerged(bool bValue) {
    m_bMerged = bValue;
    return true;
  }
  /// It has entries and the first records a release.
  bool IsReleaseOnly() const;
  bool HasEntries() const { return !m_vecEntries.empty(); }
  const std::vector<Entry>& GetEntries() const { return m_vecEntries; }
  KxmOpMementoDeque* GetDeque() const { return m_pzDeque; }
  KxmUndoManager* GetUndoManager() const;
  KxmModelSession* GetModelSession() const;
  /// The storage file (never null).
  KxuFile* GetStorageFile() const { return m_pStorage.get(); }

 private:
  // Writes one entry through a store archive; fills the kind.
  void WriteEntry(KxmObject* pObject, bool bChange, bool bReleased);
  // Pass 2 for one entry; the object read (or the model read into).
  KxmSmartPtr<KxmObject> ReadData(Entry& zEntry);
  void ReadRelations(const Entry& zEntry);
  void OpenStorage();

  std::vector<Entry> m_vecEntries;
  KxmOpMementoDeque* m_pzDeque;
  std::unique_ptr<KxuFile> m_pStorage;
  bool m_bMerged = false;
};

}  // namespace kfc
