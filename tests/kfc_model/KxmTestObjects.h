// Test helper: registered data-model classes that count their live instances
// and record their hooks, a model-event recorder and a session with a family.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kxm_test {

/// A plain object that counts how many of its kind are alive.
class CountedObject : public kfc::KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  CountedObject() { s_nLive.fetch_add(1); }
  static int Live() { return s_nLive.load(); }

  // Hooks are appended here as they run.
  std::vector<std::string>* m_pvecHooks = nullptr;

  void OnPreModify() override { Note("OnPreModify"); }
  void OnFinalize() override { Note("OnFinalize"); }
  void OnFinalizeWithoutThrowEvent() override { Note("OnFinalizeWithoutThrowEvent"); }
  void OnPostSerialize(kfc::KxmArchive&) override { Note("OnPostSerialize"); }

 protected:
  ~CountedObject() override {
    Note("~");
    s_nLive.fetch_sub(1);
  }
  void Note(const char* acHook) {
    if (m_pvecHooks != nullptr) m_pvecHooks->push_back(acHook);
  }

 private:
  static std::atomic<int> s_nLive;
};

/// A class with persistent ids; counts the persist-id property stores.
class PersistentObject : public CountedObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  bool IsPersistIdSupported() const override { return true; }
  void StorePersistIdFromObjHeaderToProperty(bool bNewUuid) override {
    ++m_nStores;
    m_bLastStoreWasNew = bNewUuid;
  }
  int m_nStores = 0;
  bool m_bLastStoreWasNew = false;
};

/// Model-event kinds in the order they arrive.
class EventRecorder : public kfc::KxuEventListener<kfc::KxmModelEvent> {
 public:
  void OnEvent(const kfc::KxmModelEvent* pEvent) override {
    m_vecKinds.push_back(pEvent->m_iKind);
    m_vecObjects.push_back(pEvent->m_pObject);
  }
  std::vector<int32_t> m_vecKinds;
  std::vector<kfc::KxmObject*> m_vecObjects;
};

/// A session whose table holds this library's classes and the two test classes,
/// with an event recorder registered.
struct SessionFixture {
  SessionFixture();
  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  /// A new object of the family, not yet referenced.
  template <class T>
  T* Make() const {
    T* const p = new T();
    p->SetObjectFamily(Family());
    return p;
  }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  EventRecorder m_zEvents;
};

}  // namespace kxm_test
