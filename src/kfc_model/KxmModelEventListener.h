// Base of the listeners of a model session's model events: one handler per
// event type behind an acceptance filter.
#pragma once

#include <cstdint>

#include "kfc_model/KxmModelEvent.h"
#include "kfc_utility/KxuEventDispatcher.h"

namespace kfc {

/// OnEvent asks OnAcceptEvent first, then calls the handler of the event's
/// type; types outside 0 to 10 are ignored. Every handler does nothing here,
/// except that deletion on the last reference is handled as a deletion.
class KxmModelEventListener : public KxuEventListener<KxmModelEvent> {
 public:
  KxmModelEventListener() = default;
  ~KxmModelEventListener() override;

  void OnEvent(const KxmModelEvent* pEvent) override;

  /// Type 0: the object was created.
  virtual void OnObjectCreated(KxmObject* pObject);
  /// Type 1: the object is about to be deleted.
  virtual void OnObjectDeleting(KxmObject* pObject);
  /// Type 2: the object is about to be deleted because its last reference went.
  virtual void OnObjectReleasing(KxmObject* pObject);
  /// Type 3: the object is about to change.
  virtual void OnObjectChanging(KxmObject* pObject);
  /// Types 4 to 10, as the session's objects send them.
  virtual void OnModelEvent4(KxmObject* pObject);
  virtual void OnModelEvent5(KxmObject* pObject);
  virtual void OnPropertyModified(KxmObject* pObject);
  virtual void OnObjectDeletedSilently(KxmObject* pObject);
  virtual void OnObjectSerialized(KxmObject* pObject);
  virtual void OnObjectDetached(KxmObject* pObject);
  virtual void OnPersistIdChanged(KxmObject* pObject);
  /// Accepts an event unless the object's session filters its model events or
  /// is loading a component representation from its temporary file.
  virtual bool OnAcceptEvent(const KxmModelEvent& zEvent);
};

}  // namespace kfc
