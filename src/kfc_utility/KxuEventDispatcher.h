// Generic event plumbing: a dispatcher keeps an ordered set of listeners and hands
// each one an event record; destroying either side unregisters.
#pragma once

#include <set>

namespace kfc {

template <class Event>
class KxuEventDispatcher;

/// A listener knows the one dispatcher it is registered with (null when none).
template <class Event>
class KxuEventListener {
 public:
  KxuEventListener() = default;
  KxuEventListener(const KxuEventListener&) = delete;
  KxuEventListener& operator=(const KxuEventListener&) = delete;

  /// The event entry; does nothing here.
  virtual void OnEvent(const Event* pEvent) { (void)pEvent; }
  /// Leaves its dispatcher.
  virtual ~KxuEventListener() {
    if (m_pDispatcher != nullptr) m_pDispatcher->RemoveListener(this);
  }

  KxuEventDispatcher<Event>* GetDispatcher() const { return m_pDispatcher; }

 private:
  friend class KxuEventDispatcher<Event>;
  KxuEventDispatcher<Event>* m_pDispatcher = nullptr;
};

/// Listeners are called in the order of their addresses. Not locked: a
/// dispatcher and its listeners belong to one thread at a time.
template <class Event>
class KxuEventDispatcher {
 public:
  KxuEventDispatcher() = default;
  KxuEventDispatcher(const KxuEventDispatcher&) = delete;
  KxuEventDispatcher& operator=(const KxuEventDispatcher&) = delete;
  /// Clears the back pointer of every listener still registered.
  virtual ~KxuEventDispatcher() {
    for (KxuEventListener<Event>* pListener : m_setListeners) pListener->m_pDispatcher = nullptr;
  }

  /// A listener registered with another dispatcher leaves that one first.
  void AddListener(KxuEventListener<Event>* pListener) {
    if (pListener == nullptr || pListener->m_pDispatcher == this) return;
    if (pListener->m_pDispatcher != nullptr) pListener->m_pDispatcher->RemoveListener(pListener);
    m_setListeners.insert(pListener);
    pListener->m_pDispatcher = this;
  }

  void RemoveListener(KxuEventListener<Event>* pListener) {
    if (m_setListeners.erase(pListener) != 0) pListener->m_pDispatcher = nullptr;
  }

  bool IsEmpty() const { return m_setListeners.empty(); }

  /// Calls every listener's event entry. The next listener is looked up afresh
  /// after each call, so a listener may leave (or be destroyed) while it is told.
  void Notify(const Event* pEvent) const {
    auto it = m_setListeners.begin();
    while (it != m_setListeners.end()) {
      KxuEventListener<Event>* const pListener = *it;
      pListener->OnEvent(pEvent);
      it = m_setListeners.upper_bound(pListener);
    }
  }

 private:
  std::set<KxuEventListener<Event>*> m_setListeners;
};

}  // namespace kfc
