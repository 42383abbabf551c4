// Counted reference to a data-model object through its object header: each
// reference is one step of 2 of the header's reference word.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"

namespace kfc {

/// Points at the header, not the object, so that a header can outlive its
/// object and be handed to a replacement object. Taking an object creates its
/// header when it has none; dropping the last reference deletes the object
/// (KxmObject::DeleteThisBySmartPtr).
///
///   KxmSmartPtr<KxmThing> p(pNewThing);   // header made, word 2
///   KxmSmartPtr<KxmObject> q = p;         // word 4
///   p.Release(); q.Release();             // object deleted
///
/// Identity comparisons and orderings compare the headers. The second argument
/// is always 1, the counted form.
template <class T, int kCounted = 1>
class KxmSmartPtr {
  static_assert(kCounted == 1, "only the counted form exists");

 public:
  KxmSmartPtr() = default;
  KxmSmartPtr(std::nullptr_t) {}  // NOLINT: null converts implicitly
  // Implicit on purpose: a new object is handed to its first reference.
  KxmSmartPtr(T* pObject) : m_pzHeader(TakeHeader(pObject)) {}  // NOLINT
  KxmSmartPtr(const KxmSmartPtr& other) : m_pzHeader(other.m_pzHeader) { TakeCopy(); }
  KxmSmartPtr(KxmSmartPtr&& other) noexcept : m_pzHeader(other.m_pzHeader) { other.m_pzHeader = nullptr; }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  KxmSmartPtr(const KxmSmartPtr<U>& other)  // NOLINT: up-casts convert implicitly
      : m_pzHeader(other.GetHeader()) {
    TakeCopy();
  }
  ~KxmSmartPtr() { Release(); }

  KxmSmartPtr& operator=(const KxmSmartPtr& other) {
    KxmSmartPtr(other).Swap(*this);
    return *this;
  }
  KxmSmartPtr& operator=(KxmSmartPtr&& other) noexcept {
    KxmSmartPtr(std::move(other)).Swap(*this);
    return *this;
  }
  KxmSmartPtr& operator=(T* pObject) {
    KxmSmartPtr(pObject).Swap(*this);
    return *this;
  }

  /// Drops the reference (which may delete the object) and becomes null.
  void Release() {
    KxmObjectHeader* const pzHeader = m_pzHeader;
    m_pzHeader = nullptr;
    if (pzHeader != nullptr) pzHeader->ReleaseReferenceBySmartPtr();
  }

  T* GetPointer() const {
    if (m_pzHeader == nullptr) return nullptr;
    return static_cast<T*>(m_pzHeader->GetObject());
  }
  T* operator->() const { return GetPointer(); }
  T& operator*() const { return *GetPointer(); }
  bool IsNull() const { return m_pzHeader == nullptr; }
  KxmObjectHeader* GetHeader() const { return m_pzHeader; }

  void Swap(KxmSmartPtr& other) noexcept {
    KxmObjectHeader* const pzHeader = m_pzHeader;
    m_pzHeader = other.m_pzHeader;
    other.m_pzHeader = pzHeader;
  }

  template <class U>
  bool operator==(const KxmSmartPtr<U>& other) const {
    return m_pzHeader == other.GetHeader();
  }
  template <class U>
  bool operator<(const KxmSmartPtr<U>& other) const {
    return m_pzHeader < other.GetHeader();
  }

 private:
  // The object's header (made when missing) with one more reference; null for a
  // null object or when no header could be made.
  static KxmObjectHeader* TakeHeader(T* pObject) {
    if (pObject == nullptr) return nullptr;
    KxmObject* const pBase = pObject;
    KxmObjectHeader* pzHeader = pBase->GetObjectHeader();
    if (pzHeader == nullptr) pzHeader = pBase->CreateObjectHeader(false);
    if (pzHeader != nullptr) pzHeader->AddReference();
    return pzHeader;
  }
  void TakeCopy() {
    if (m_pzHeader != nullptr) m_pzHeader->AddReference();
  }

  KxmObjectHeader* m_pzHeader = nullptr;
};

}  // namespace kfc
