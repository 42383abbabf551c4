// The model session's undo manager: it records, from the session's model events,
// the state of each object before its first change in an operation, and undoes
// and redoes whole operations from those records.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>

#include "kfc_model/KxmModelEventListener.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmOpMementoDeque.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmUndoEvent.h"
#include "kfc_utility/KxuException.h"

struct NH_MODIFY_TRACKER;

namespace KxmUndoManager_h {
constexpr const char* kSrc = "src/kfc_model/KxmUndoManager";
}  // namespace KxmUndoManager_h

namespace kfc {

class KxmModelSession;
class KxmOpMemento;

/// Objects brought back by restorations, held alive while a memento may still
/// need them: insertion order, no duplicates.
class KxmUndoKeptObjects {
 public:
  /// Appends the header's object unless it is held already; a header without
  /// object is ignored.
  void Add(KxmObjectHeader* pzHeader);
  bool Contains(const KxmObjectHeader* pzHeader) const { return m_mapIndex.count(pzHeader) != 0; }
  std::size_t GetSize() const { return m_lstObjects.size(); }
  /// Releases every reference (which may delete objects).
  void Clear();
  /// Drops each object that nobody else holds (at most one reference besides
  /// this list's) and that no memento names (bNamed), and each that others hold.
  template <class NamedFunc>
  void Purge(NamedFunc bNamed);

 private:
  using List = std::list<KxmSmartPtr<KxmObject>>;
  void Erase(KxmObjectHeader* pzHeader);

  List m_lstObjects;
  std::map<const KxmObjectHeader*, List::iterator> m_mapIndex;
};

/// Owned by its session, which registers it with its model-event dispatcher and
/// sets its session right after construction. One thread at a time. Starts
/// disabled; while disabled, or with a limit of 0, events are ignored and every
/// operation but the unconditional ones reports false. Undo points handed out
/// are memento pointers, valid while the memento is in one of the deques.
class KxmUndoManager : public KxmUndoEventDispatcher, public KxmModelEventListener {
 public:
  /// iLimit: the largest number of undo points kept (the session passes 8).
  explicit KxmUndoManager(int32_t iLimit);
  KxmUndoManager(const KxmUndoManager&) = delete;
  KxmUndoManager& operator=(const KxmUndoManager&) = delete;
  ~KxmUndoManager() override;

  // ---- model events ---------------------------------------------------------

  void OnObjectCreated(KxmObject* pObject) override;
  void OnObjectDeleting(KxmObject* pObject) override;
  void OnObjectReleasing(KxmObject* pObject) override;
  void OnObjectChanging(KxmObject* pObject) override;
  /// Every event, whatever the session is doing.
  bool OnAcceptEvent(const KxmModelEvent& zEvent) override;

  // ---- switches (unconditional) ---------------------------------------------------

  bool IsEnable() const { return m_bEnabled; }
  /// Switching off discards both histories. Then the calling thread's geometry
  /// pre-change hook is GeometryPreChangeHook while this or any other session's
  /// manager is enabled, else none. Returns the previous state.
  bool SetEnable(bool bOn);
  /// The geometry core calls this before the first change of a record whose
  /// tracker names an owning element: the element is announced as changing
  /// (NotifyChanged, then model event 7). No tracker or no owner: nothing.
  /// Failures are logged, never thrown into the core.
  static void GeometryPreChangeHook(NH_MODIFY_TRACKER* pzTracker);
  int32_t GetLimit() const { return m_iLimit; }
  /// Commits pending changes first (when enabled), trims both deques to the
  /// new limit and stores it.
  void SetLimit(int32_t iLimit);
  void SetSuspended(bool bSuspended) { m_bSuspended = bSuspended; }
  bool IsSuspended() const { return m_bSuspended; }
  void SetRecordIntoUndo(bool bUndo) { m_bRecordIntoUndo = bUndo; }
  /// Flips the flag and returns its new value.
  bool ToggleRecordIntoUndo();
  /// The undo deque while recording into undo, else the redo deque.
  KxmOpMementoDeque& GetCurrentDeque() { return m_bRecordIntoUndo ? *m_pUndoDeque : *m_pRedoDeque; }
  KxmOpMementoDeque& GetUndoDeque() { return *m_pUndoDeque; }
  KxmOpMementoDeque& GetRedoDeque() { return *m_pRedoDeque; }
  /// Cleared only while a restoration re-links relations.
  void SetRecording(bool bRecording) { m_bRecording = bRecording; }
  bool IsRecording() const { return m_bRecording; }
  bool IsBusy() const { return m_bBusy; }

  KxmModelSession* GetModelSession() const { return m_pzModelSession; }
  /// Set by the session right after construction; not counted.
  void SetModelSession(KxmModelSession* pzModelSession) { m_pzModelSession = pzModelSession; }

  // ---- undo points -------------------------------------------------------------

  bool AddNullOperation();
  /// False when suspended, disabled, limit 0 or nothing pending; else Commit,
  /// and with bKeepRedo a null operation after it.
  bool AddUndoPoint(KxmOpMemento** ppzOut, bool bKeepRedo);
  bool AddUndoPointUnchecked(KxmOpMemento** ppzOut, bool bKeepRedo);
  /// Ends the operation. A pending memento without entries is dropped (true,
  /// nothing committed). Without bKeepRedo the redo history goes.
  bool Commit(KxmOpMemento** ppzOut, bool bKeepRedo);
  /// The undo deque has a pending memento.
  bool IsChangedAfterLastUndoPoint() const { return m_pUndoDeque->PeekCurrentMemento() != nullptr; }
  bool IsUndoable(const KxmOpMemento* pzTarget) const;
  bool IsRedoable(const KxmOpMemento* pzTarget) const;
  bool IsRedoable(const KxmOpMemento* pzTarget, bool bStrict) const;
  bool IsRedoableStrict(const KxmOpMemento* pzTarget) const;
  /// bRevert: pending changes are undone without a redo step. With a target,
  /// undoes down to and including it.
  bool Undo(bool bRevert, bool bAddNullRedo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut);
  bool Redo(bool bAddNullUndo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut);
  /// Rolls back what was done since the last undo or redo first, then redoes.
  bool RedoStrict(bool bAddNullUndo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut);
  /// Merges the point with the step after it; the newest point only with bAllowLast.
  bool RemoveUndoPoint(KxmOpMemento* pzPoint, bool bAllowLast);
  void RemoveAllUndoPoints();
  void ClearUndo();
  /// Clears the redo deque; bPurge also purges the kept objects.
  void ClearRedo(bool bPurge = true);
  bool IsReferencedByMemento(const KxmObjectHeader* pzHeader) const;
  void KeepObjects(const std::vector<KxmObjectHeader*>& vecHeaders);
  void SetTemporaryDirectory(const KxuString& strPath, KxmOpMementoDeque::DirectoryCheck pfnCheck);

  // ---- for the mementos ---------------------------------------------------------

  /// Keeps the object's keep-alive data under its header (replacing older data).
  void SaveKeepAliveData(KxmObject* pObject);
  /// Hands the header's data to its object; true when there was some.
  bool RestoreKeepAliveData(KxmObjectHeader* pzHeader);
  /// Disposes of the header's data; true when there was some.
  bool DisposeKeepAliveData(const KxmObjectHeader* pzHeader);
  void KeepObject(KxmObjectHeader* pzHeader) { m_zKeptObjects.Add(pzHeader); }
  std::size_t GetKeptObjectCount() const { return m_zKeptObjects.GetSize(); }
  /// Sends an undo event to the manager's listeners.
  void SendUndoEvent(int32_t iType, int32_t iTotal = 0);

 private:
  bool IsActive() const { return m_bEnabled && m_iLimit > 0; }
  bool UndoStep(bool bRevert, bool bAddNullRedo, KxmOpMemento** ppzOut, bool bDiscardRedo);
  bool RedoStep(bool bAddNullUndo, KxmOpMemento** ppzOut);
  bool HasRedoWork(const KxmOpMemento* pzTarget) const;
  bool AskListeners();
  void MarkObject(KxmObject* pObject);
  void ResetMarks();
  void PurgeKeptObjects();
  void OnDeletion(KxmObject* pObject, bool bReleased);

  std::set<KxmObjectHeader*> m_setMarked;
  std::unique_ptr<KxmOpMementoDeque> m_pUndoDeque;
  std::unique_ptr<KxmOpMementoDeque> m_pRedoDeque;
  bool m_bRecordIntoUndo = true;
  int32_t m_iLimit;
  bool m_bEnabled = false;
  bool m_bSuspended = false;
  bool m_bRecording = true;
  bool m_bBusy = false;
  KxmModelSession* m_pzModelSession = nullptr;
  KxmOpMemento* m_pzLastPosition = nullptr;
  std::map<const KxmObjectHeader*, std::unique_ptr<KxmObject::StoreData>> m_mapKeepAlive;
  KxmUndoKeptObjects m_zKeptObjects;
};

template <class NamedFunc>
void KxmUndoKeptObjects::Purge(NamedFunc bNamed) {
  // Collected first: releasing one object may delete others.
  std::vector<KxmObjectHeader*> vecDrop;
  for (const KxmSmartPtr<KxmObject>& pObject : m_lstObjects) {
    KxmObjectHeader* const pzHeader = pObject.GetHeader();
    const uint32_t nWord = pzHeader->GetReferenceWord() & ~KxmObjectHeader::kLockBit;
    const bool bOnlyUs = nWord <= 2 * KxmObjectHeader::kReferenceStep;
    if (bOnlyUs && bNamed(pzHeader)) continue;
    vecDrop.push_back(pzHeader);
  }
  for (KxmObjectHeader* const pzHeader : vecDrop) Erase(pzHeader);
}

}  // namespace kfc
