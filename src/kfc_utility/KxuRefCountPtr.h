// Counted pointer to objects derived from KxuRefCountPointeeBase: each pointer
// holds one reference, and the object goes when the last pointer is released.
#pragma once

#include <type_traits>

#include "kfc_utility/KxuRefCountPointeeBase.h"

namespace kfc {

template <class T>
class KxuRefCountPtr {
 public:
  KxuRefCountPtr() = default;
  // Implicit on purpose: a new object is handed to its first counted pointer.
  KxuRefCountPtr(T* pPointee) : m_pPointee(pPointee) { Take(); }  // NOLINT
  KxuRefCountPtr(const KxuRefCountPtr& other) : m_pPointee(other.m_pPointee) { Take(); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  KxuRefCountPtr(const KxuRefCountPtr<U>& other) : m_pPointee(other.Get()) {  // NOLINT
    Take();
  }
  ~KxuRefCountPtr() { Reset(); }

  KxuRefCountPtr& operator=(const KxuRefCountPtr& other) {
    Reset(other.m_pPointee);
    return *this;
  }

  /// Releases the held object (which may delete it) and takes pPointee.
  void Reset(T* pPointee = nullptr) {
    // Take the new reference first: pPointee may be kept alive only by the old one.
    T* const old = m_pPointee;
    m_pPointee = pPointee;
    Take();
    KxuRefCountPointeeBase::ReleaseReference(old);
  }

  T* Get() const { return m_pPointee; }
  T* operator->() const { return m_pPointee; }
  T& operator*() const { return *m_pPointee; }
  bool IsNull() const { return m_pPointee == nullptr; }

 private:
  void Take() { KxuRefCountPointeeBase::AddReference(m_pPointee); }

  T* m_pPointee = nullptr;
};

}  // namespace kfc
