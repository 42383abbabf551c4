// Dispatch of model events to the per-type handlers of a listener.
#include "kfc_model/KxmModelEventListener.h"

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"

namespace kfc {

KxmModelEventListener::~KxmModelEventListener() = default;

void KxmModelEventListener::OnEvent(const KxmModelEvent* pEvent) {
  if (pEvent == nullptr || !OnAcceptEvent(*pEvent)) return;
  KxmObject* const pObject = pEvent->m_pObject;
  switch (pEvent->m_iKind) {
    case 0: OnObjectCreated(pObject); break;
    case 1: OnObjectDeleting(pObject); break;
    case 2: OnObjectReleasing(pObject); break;
    case 3: OnObjectChanging(pObject); break;
    case 4: OnModelEvent4(pObject); break;
    case 5: OnModelEvent5(pObject); break;
    case 6: OnPropertyModified(pObject); break;
    case 7: OnObjectDeletedSilently(pObject); break;
    case 8: OnObjectSerialized(pObject); break;
    case 9: OnObjectDetached(pObject); break;
    case 10: OnPersistIdChanged(pObject); break;
    default: break;
  }
}

void KxmModelEventListener::OnObjectCreated(KxmObject*) {}

void KxmModelEventListener::OnObjectDeleting(KxmObject*) {}

void KxmModelEventListener::OnObjectReleasing(KxmObject* pObject) { OnObjectDeleting(pObject); }

void KxmModelEventListener::OnObjectChanging(KxmObject*) {}

void KxmModelEventListener::OnModelEvent4(KxmObject*) {}

void KxmModelEventListener::OnModelEvent5(KxmObject*) {}

void KxmModelEventListener::OnPropertyModified(KxmObject*) {}

void KxmModelEventListener::OnObjectDeletedSilently(KxmObject*) {}

void KxmModelEventListener::OnObjectSerialized(KxmObject*) {}

void KxmModelEventListener::OnObjectDetached(KxmObject*) {}

void KxmModelEventListener::OnPersistIdChanged(KxmObject*) {}

bool KxmModelEventListener::OnAcceptEvent(const KxmModelEvent& zEvent) {
  if (zEvent.m_pObject == nullptr) return true;
  const KxmModelSession* const pzSession = zEvent.m_pObject->GetModelSessionRaw();
  return pzSession == nullptr ||
         (!pzSession->IsModelEventFiltered() && pzSession->GetCompRepBeingLoaded() == nullptr);
}

}  // namespace kfc
