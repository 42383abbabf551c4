// The undo manager's two histories: a current memento that collects the running
// operation and a queue of committed mementos, oldest first.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmObject;
class KxmObjectHeader;
class KxmOpMemento;
class KxmUndoManager;

/// Owns its mementos. The temporary directory and its check are handed to each
/// new memento, which keeps its data in a scratch file there (or in memory).
class KxmOpMementoDeque {
 public:
  /// Checks a temporary directory before a memento uses it.
  using DirectoryCheck = bool (*)(const char* pcPath);

  KxmOpMementoDeque();
  KxmOpMementoDeque(const KxmOpMementoDeque&) = delete;
  KxmOpMementoDeque& operator=(const KxmOpMementoDeque&) = delete;
  /// Clear.
  virtual ~KxmOpMementoDeque();

  /// A new memento whose deque is this one.
  virtual std::unique_ptr<KxmOpMemento> CreateMemento();

  /// Null when nothing was recorded since the last commit.
  KxmOpMemento* PeekCurrentMemento() const { return m_pCurrent.get(); }
  /// The current memento, made by CreateMemento when there is none.
  KxmOpMemento* GetCurrentMemento();
  /// A current memento that holds at least one entry.
  bool HasCurrentEntries() const;
  /// Appends a null operation to the current memento (made when missing); true.
  bool AddNullOperation();
  bool RecordObject(KxmObject* pObject, bool bReleased);
  bool RecordChange(KxmObject* pObject);
  /// False without a current memento; an empty one is deleted (false);
  /// otherwise it becomes the newest committed memento (true).
  bool CommitCurrent();
  /// Deletes the committed mementos and the current one.
  void Clear();
  /// Deletes the oldest committed mementos while more than iLimit points remain.
  void Trim(int32_t iLimit);
  /// The oldest committed memento counts 1 whatever it holds; later ones unless
  /// release-only (or, for bPointsOnly, merged); the current one likewise.
  int32_t CountUndoPoints(bool bPointsOnly) const;
  /// A committed memento of this deque (or, with bIncludeCurrent, the current one).
  bool Contains(const KxmOpMemento* pzMemento, bool bIncludeCurrent) const;
  /// An entry of the current memento or, bIncludeCommitted, of a committed
  /// one names the header.
  bool FindEntry(const KxmObjectHeader* pzHeader, bool bIncludeCommitted) const;
  /// False when the memento is not committed here.
  bool SetMerged(KxmOpMemento* pzMemento, bool bValue);
  /// The newest committed memento, or null.
  KxmOpMemento* GetLast() const;
  bool HasCommitted() const { return !m_deqCommitted.empty(); }
  std::size_t GetCommittedCount() const { return m_deqCommitted.size(); }
  /// Delete and remove one end; an empty deque is left alone.
  void DeleteLast();
  void DeleteFirst();

  void SetUndoManager(KxmUndoManager* pzManager) { m_pzManager = pzManager; }
  KxmUndoManager* GetUndoManager() const { return m_pzManager; }
  void SetTemporaryDirectory(const KxuString& strPath, DirectoryCheck pfnCheck);
  const KxuString& GetTemporaryDirectory() const { return m_strTemporaryDirectory; }
  DirectoryCheck GetDirectoryCheck() const { return m_pfnDirectoryCheck; }

 private:
  std::unique_ptr<KxmOpMemento> m_pCurrent;
  std::deque<std::unique_ptr<KxmOpMemento>> m_deqCommitted;
  KxmUndoManager* m_pzManager = nullptr;
  KxuString m_strTemporaryDirectory{"", kKxuEncodingUTF8};
  DirectoryCheck m_pfnDirectoryCheck = nullptr;
};

}  // namespace kfc
