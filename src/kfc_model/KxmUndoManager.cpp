// The undo manager: recording from model events, undo points, undo and redo
// steps, the keep-alive data of deleted objects and the kept objects.
#include "kfc_model/KxmUndoManager.h"

#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmOpMemento.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace KxmUndoManager_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmUndoManager";
// Model event 7: the shape of the object is about to change.
constexpr int32_t kEventShapeChanging = 7;

// Undo event types.
constexpr int32_t kEventBeforeStep = 0;
constexpr int32_t kEventStepBegins = 1;
constexpr int32_t kEventStepEnds = 2;

// Busy for the length of an undo or redo step, also when an exception passes;
// the step holds its session alive meanwhile.
class st_StepGuard {
 public:
  st_StepGuard(bool& rbBusy, kfc::KxmModelSession* pzSession) : m_rbBusy(rbBusy), m_pzSession(pzSession) {
    m_rbBusy = true;
  }
  st_StepGuard(const st_StepGuard&) = delete;
  st_StepGuard& operator=(const st_StepGuard&) = delete;
  ~st_StepGuard() { m_rbBusy = false; }

 private:
  bool& m_rbBusy;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};
}  // namespace KxmUndoManager_cpp

namespace kfc {

// ---- KxmUndoKeptObjects ----------------------------------------------------

void KxmUndoKeptObjects::Add(KxmObjectHeader* pzHeader) {
  if (pzHeader == nullptr || pzHeader->GetObject() == nullptr || Contains(pzHeader)) return;
  m_lstObjects.emplace_back(pzHeader->GetObject());
  m_mapIndex.emplace(pzHeader, std::prev(m_lstObjects.end()));
}

void KxmUndoKeptObjects::Clear() {
  m_mapIndex.clear();
  // Swapped out first: a release may delete objects that reach the manager again.
  List lstObjects;
  lstObjects.swap(m_lstObjects);
  lstObjects.clear();
}

void KxmUndoKeptObjects::Erase(KxmObjectHeader* pzHeader) {
  const auto it = m_mapIndex.find(pzHeader);
  if (it == m_mapIndex.end()) throw KxuRuntimeError("fatal error in UniqueList::erase", KxmUndoManager_h::kSrc, 75);
  KxmSmartPtr<KxmObject> pHold;
  pHold.Swap(*it->second);
  m_lstObjects.erase(it->second);
  m_mapIndex.erase(it);
  pHold.Release();
}

// ---- construction ------------------------------------------------------------

KxmUndoManager::KxmUndoManager(int32_t iLimit)
    : m_pUndoDeque(std::make_unique<KxmOpMementoDeque>()),
      m_pRedoDeque(std::make_unique<KxmOpMementoDeque>()),
      m_iLimit(iLimit) {
  m_pUndoDeque->SetUndoManager(this);
  m_pRedoDeque->SetUndoManager(this);
}

KxmUndoManager::~KxmUndoManager() {
  using namespace KxmUndoManager_h;
  try {
    m_zKeptObjects.Clear();
    m_pUndoDeque.reset();
    m_pRedoDeque.reset();
    m_mapKeepAlive.clear();
    m_setMarked.clear();
  }
  KXU_CATCH_LOG_FLUSH("KxmUndoManager::~KxmUndoManager", kSrc, "unexpected exception")
  KxuEventDispatcher<KxmModelEvent>* const pzDispatcher = GetDispatcher();
  if (pzDispatcher != nullptr) pzDispatcher->RemoveListener(this);
}

// ---- model events --------------------------------------------------------------

bool KxmUndoManager::OnAcceptEvent(const KxmModelEvent&) { return true; }

void KxmUndoManager::MarkObject(KxmObject* pObject) {
  pObject->SetChangedFlag(true);
  KxmObjectHeader* const pzHeader = pObject->CreateObjectHeader(false);
  if (pzHeader != nullptr) m_setMarked.insert(pzHeader);
}

void KxmUndoManager::ResetMarks() {
  for (KxmObjectHeader* const pzHeader : m_setMarked) {
    KxmObject* const pObject = pzHeader->GetObject();
    if (pObject != nullptr) pObject->SetChangedFlag(false);
  }
  m_setMarked.clear();
}

void KxmUndoManager::OnObjectCreated(KxmObject* pObject) {
  if (pObject == nullptr || !IsActive() || !m_bRecording) return;
  MarkObject(pObject);
}

void KxmUndoManager::OnDeletion(KxmObject* pObject, bool bReleased) {
  if (pObject == nullptr || !IsActive()) return;
  const bool bMarked = pObject->GetChangedFlag();
  if (bMarked) m_setMarked.erase(pObject->GetObjectHeader());
  if (!m_bRecording) return;
  if (!bMarked) GetCurrentDeque().RecordObject(pObject, bReleased);
  // The header is gone from the marked set, so the flag dies with the object.
  pObject->SetChangedFlag(true);
  SaveKeepAliveData(pObject);
}

void KxmUndoManager::OnObjectDeleting(KxmObject* pObject) { OnDeletion(pObject, false); }

void KxmUndoManager::OnObjectReleasing(KxmObject* pObject) { OnDeletion(pObject, true); }

void KxmUndoManager::OnObjectChanging(KxmObject* pObject) {
  if (pObject == nullptr || !IsActive() || !m_bRecording || pObject->GetChangedFlag()) return;
  MarkObject(pObject);
  GetCurrentDeque().RecordChange(pObject);
}

// ---- switches ------------------------------------------------------------------

bool KxmUndoManager::SetEnable(bool bOn) {
  const bool bWasOn = m_bEnabled;
  m_bEnabled = bOn;
  if (!bOn) {
    m_pUndoDeque->Clear();
    m_pRedoDeque->Clear();
    m_pzLastPosition = nullptr;
    ResetMarks();
    m_zKeptObjects.Clear();
  }
  // The hook serves every session used on this thread; this manager's own
  // state is already counted by the session-wide test.
  const bool bHook = bOn || KxmModelSession::IsUndoEnabledInAnySession();
  nhSetModifyCallBack(bHook ? &KxmUndoManager::GeometryPreChangeHook : nullptr);
  return bWasOn;
}

void KxmUndoManager::GeometryPreChangeHook(NH_MODIFY_TRACKER* pzTracker) {
  using namespace KxmUndoManager_cpp;
  // Called from inside the geometry core: nothing may pass back into it.
  try {
    if (pzTracker == nullptr || pzTracker->owner == nullptr) return;
    // Record owners are the element wrappers of the records (KxmRecordValue::SetOwner).
    KxmElement* const pzElement = static_cast<KxmElement*>(pzTracker->owner);
    pzElement->NotifyChanged();
    pzElement->SendModelEvent(KxmModelEvent{kEventShapeChanging, pzElement});
  }
  KXU_CATCH_LOG_FLUSH("KxmUndoManager::GeometryPreChangeHook", kSrc, "unexpected exception")
}

void KxmUndoManager::SetLimit(int32_t iLimit) {
  if (IsActive() && m_pUndoDeque->CommitCurrent()) {
    KxmHeaderManager::GetInstance().ReleaseDeferredHeaders();
    ResetMarks();
    ClearRedo(false);
    m_pUndoDeque->Trim(m_iLimit);
    PurgeKeptObjects();
  }
  m_pUndoDeque->Trim(iLimit);
  m_pRedoDeque->Trim(iLimit);
  PurgeKeptObjects();
  m_iLimit = iLimit;
}

bool KxmUndoManager::ToggleRecordIntoUndo() {
  m_bRecordIntoUndo = !m_bRecordIntoUndo;
  return m_bRecordIntoUndo;
}

// ---- undo points -----------------------------------------------------------------

bool KxmUndoManager::AddNullOperation() {
  if (!IsActive() || !m_bRecording) return false;
  return GetCurrentDeque().AddNullOperation();
}

bool KxmUndoManager::AddUndoPoint(KxmOpMemento** ppzOut, bool bKeepRedo) {
  if (m_bSuspended || !IsActive() || m_pUndoDeque->PeekCurrentMemento() == nullptr) return false;
  return AddUndoPointUnchecked(ppzOut, bKeepRedo);
}

bool KxmUndoManager::AddUndoPointUnchecked(KxmOpMemento** ppzOut, bool bKeepRedo) {
  if (!Commit(ppzOut, bKeepRedo)) return false;
  if (bKeepRedo && !m_pUndoDeque->AddNullOperation()) return false;
  return true;
}

bool KxmUndoManager::Commit(KxmOpMemento** ppzOut, bool bKeepRedo) {
  if (!IsActive() || m_pUndoDeque->PeekCurrentMemento() == nullptr) return false;
  if (!m_pUndoDeque->CommitCurrent()) return true;
  KxmHeaderManager::GetInstance().ReleaseDeferredHeaders();
  ResetMarks();
  if (!bKeepRedo) ClearRedo(false);
  m_pUndoDeque->Trim(m_iLimit);
  PurgeKeptObjects();
  if (ppzOut != nullptr) *ppzOut = m_pUndoDeque->GetLast();
  return true;
}

bool KxmUndoManager::IsUndoable(const KxmOpMemento* pzTarget) const {
  if (pzTarget != nullptr) return m_pUndoDeque->Contains(pzTarget, false);
  return m_pUndoDeque->HasCommitted() || m_pUndoDeque->HasCurrentEntries();
}

bool KxmUndoManager::HasRedoWork(const KxmOpMemento* pzTarget) const {
  if (pzTarget != nullptr) return m_pRedoDeque->Contains(pzTarget, false);
  return m_pRedoDeque->HasCommitted() || m_pRedoDeque->HasCurrentEntries();
}

bool KxmUndoManager::IsRedoable(const KxmOpMemento* pzTarget) const {
  if (m_pUndoDeque->PeekCurrentMemento() != nullptr) return false;
  return HasRedoWork(pzTarget);
}

bool KxmUndoManager::IsRedoable(const KxmOpMemento* pzTarget, bool bStrict) const {
  return bStrict ? IsRedoableStrict(pzTarget) : IsRedoable(pzTarget);
}

bool KxmUndoManager::IsRedoableStrict(const KxmOpMemento* pzTarget) const {
  if (m_pzLastPosition != nullptr && !m_pUndoDeque->Contains(m_pzLastPosition, false)) return false;
  return HasRedoWork(pzTarget);
}

bool KxmUndoManager::RemoveUndoPoint(KxmOpMemento* pzPoint, bool bAllowLast) {
  if (!IsActive() || !IsUndoable(nullptr)) return false;
  if (m_pUndoDeque->PeekCurrentMemento() == nullptr && pzPoint != nullptr && pzPoint == m_pUndoDeque->GetLast()) {
    if (!bAllowLast) return false;
    m_pUndoDeque->AddNullOperation();
  }
  return m_pUndoDeque->SetMerged(pzPoint, true);
}

void KxmUndoManager::RemoveAllUndoPoints() {
  m_pUndoDeque->Clear();
  m_pRedoDeque->Clear();
  m_pzLastPosition = nullptr;
  ResetMarks();
  m_zKeptObjects.Clear();
}

void KxmUndoManager::ClearUndo() {
  if (IsActive() && m_pUndoDeque->PeekCurrentMemento() != nullptr) Commit(nullptr, false);
  m_pUndoDeque->Clear();
  PurgeKeptObjects();
}

void KxmUndoManager::ClearRedo(bool bPurge) {
  m_pRedoDeque->Clear();
  m_pzLastPosition = nullptr;
  if (bPurge) PurgeKeptObjects();
}

bool KxmUndoManager::IsReferencedByMemento(const KxmObjectHeader* pzHeader) const {
  return m_pUndoDeque->FindEntry(pzHeader, true) || m_pRedoDeque->FindEntry(pzHeader, true);
}

void KxmUndoManager::KeepObjects(const std::vector<KxmObjectHeader*>& vecHeaders) {
  for (KxmObjectHeader* const pzHeader : vecHeaders) m_zKeptObjects.Add(pzHeader);
}

void KxmUndoManager::SetTemporaryDirectory(const KxuString& strPath, KxmOpMementoDeque::DirectoryCheck pfnCheck) {
  m_pUndoDeque->SetTemporaryDirectory(strPath, pfnCheck);
  m_pRedoDeque->SetTemporaryDirectory(strPath, pfnCheck);
}

void KxmUndoManager::PurgeKeptObjects() {
  m_zKeptObjects.Purge([this](const KxmObjectHeader* pzHeader) { return IsReferencedByMemento(pzHeader); });
}

// ---- undo and redo -----------------------------------------------------------------

bool KxmUndoManager::AskListeners() {
  using namespace KxmUndoManager_cpp;
  bool bGo = true;
  const KxmUndoEvent zEvent{kEventBeforeStep, &bGo, nullptr, 0};
  Notify(&zEvent);
  return bGo;
}

void KxmUndoManager::SendUndoEvent(int32_t iType, int32_t iTotal) {
  const KxmUndoEvent zEvent{iType, nullptr, nullptr, iTotal};
  Notify(&zEvent);
}

bool KxmUndoManager::Undo(bool bRevert, bool bAddNullRedo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut) {
  if (!IsActive() || !IsUndoable(pzTarget)) return false;
  bool bResult = UndoStep(bRevert, bAddNullRedo, ppzOut, false);
  while (pzTarget != nullptr && IsUndoable(pzTarget)) {
    if (!UndoStep(bRevert, bAddNullRedo, nullptr, false)) bResult = false;
  }
  return bResult;
}

bool KxmUndoManager::UndoStep(bool bRevert, bool bAddNullRedo, KxmOpMemento** ppzOut, bool bDiscardRedo) {
  using namespace KxmUndoManager_cpp;
  if (!IsActive() || !IsUndoable(nullptr)) return false;
  if (!AskListeners()) return false;
  if (m_pUndoDeque->PeekCurrentMemento() != nullptr && bRevert) {
    m_pRedoDeque->CommitCurrent();
    m_pRedoDeque->AddNullOperation();
    bDiscardRedo = true;
  }
  bool bMerged = false;
  {
    const st_StepGuard zGuard(m_bBusy, m_pzModelSession);
    SendUndoEvent(kEventStepBegins);
    if (m_pUndoDeque->PeekCurrentMemento() != nullptr) Commit(nullptr, bDiscardRedo);
    m_bRecordIntoUndo = false;
    while (m_pUndoDeque->HasCommitted()) {
      KxmOpMemento* const pzMemento = m_pUndoDeque->GetLast();
      bMerged = bMerged || pzMemento->IsMerged();
      const bool bDone = pzMemento->Restore();
      m_pUndoDeque->DeleteLast();
      if (bDone) break;
    }
    if (bAddNullRedo) m_pRedoDeque->AddNullOperation();
    PurgeKeptObjects();
    m_pRedoDeque->CommitCurrent();
    if (bMerged && m_pRedoDeque->GetLast() != nullptr) m_pRedoDeque->GetLast()->SetMerged(true);
    ResetMarks();
    m_bRecordIntoUndo = true;
    SendUndoEvent(kEventStepEnds);
    if (bDiscardRedo)
      m_pRedoDeque->DeleteLast();
    else
      m_pzLastPosition = m_pUndoDeque->GetLast();
    if (ppzOut != nullptr) *ppzOut = bDiscardRedo ? nullptr : m_pRedoDeque->GetLast();
    const KxmOpMemento* const pzNext = m_pUndoDeque->GetLast();
    if (pzNext == nullptr || !pzNext->IsMerged()) return true;
  }
  return UndoStep(bRevert, bAddNullRedo, nullptr, bDiscardRedo);
}

bool KxmUndoManager::Redo(bool bAddNullUndo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut) {
  if (!IsActive() || m_pUndoDeque->PeekCurrentMemento() != nullptr || !HasRedoWork(pzTarget)) return false;
  bool bResult = RedoStep(bAddNullUndo, ppzOut);
  while (pzTarget != nullptr && IsRedoable(pzTarget)) {
    if (!RedoStep(bAddNullUndo, nullptr)) {
      bResult = false;
      break;
    }
  }
  return bResult;
}

bool KxmUndoManager::RedoStrict(bool bAddNullUndo, KxmOpMemento* pzTarget, KxmOpMemento** ppzOut) {
  if (!IsActive() || !IsRedoableStrict(pzTarget)) return false;
  while (m_pUndoDeque->PeekCurrentMemento() != nullptr || m_pUndoDeque->GetLast() != m_pzLastPosition) {
    if (!UndoStep(true, false, nullptr, true)) return false;
  }
  if (!IsActive() || !HasRedoWork(pzTarget)) return false;
  return Redo(bAddNullUndo, pzTarget, ppzOut);
}

bool KxmUndoManager::RedoStep(bool bAddNullUndo, KxmOpMemento** ppzOut) {
  using namespace KxmUndoManager_cpp;
  if (!IsActive() || m_pUndoDeque->PeekCurrentMemento() != nullptr || !m_pRedoDeque->HasCommitted()) return false;
  if (!AskListeners()) return false;
  const bool bMerged = m_pRedoDeque->GetLast()->IsMerged();
  {
    const st_StepGuard zGuard(m_bBusy, m_pzModelSession);
    SendUndoEvent(kEventStepBegins);
    ResetMarks();
    m_pRedoDeque->GetLast()->Restore();
    m_pRedoDeque->DeleteLast();
    if (bAddNullUndo) m_pUndoDeque->AddNullOperation();
    PurgeKeptObjects();
    m_pUndoDeque->CommitCurrent();
    if (bMerged && m_pUndoDeque->GetLast() != nullptr) m_pUndoDeque->GetLast()->SetMerged(true);
    ResetMarks();
    SendUndoEvent(kEventStepEnds);
    m_pzLastPosition = m_pUndoDeque->GetLast();
    if (ppzOut != nullptr) *ppzOut = m_pzLastPosition;
  }
  return bMerged ? RedoStep(bAddNullUndo, nullptr) : true;
}

// ---- keep-alive data ------------------------------------------------------------------

void KxmUndoManager::SaveKeepAliveData(KxmObject* pObject) {
  KxmObjectHeader* const pzHeader = pObject->GetObjectHeader();
  if (pzHeader == nullptr) return;
  std::unique_ptr<KxmObject::StoreData> pData = pObject->CreateStoredData();
  if (pData != nullptr) m_mapKeepAlive[pzHeader] = std::move(pData);
}

bool KxmUndoManager::RestoreKeepAliveData(KxmObjectHeader* pzHeader) {
  const auto it = m_mapKeepAlive.find(pzHeader);
  if (it == m_mapKeepAlive.end()) return false;
  std::unique_ptr<KxmObject::StoreData> pData = std::move(it->second);
  m_mapKeepAlive.erase(it);
  KxmObject* const pObject = pzHeader->GetObject();
  if (pObject != nullptr) pObject->RestoreStoredData(pData.get());
  return true;
}

bool KxmUndoManager::DisposeKeepAliveData(const KxmObjectHeader* pzHeader) {
  return m_mapKeepAlive.erase(pzHeader) != 0;
}

}  // namespace kfc
