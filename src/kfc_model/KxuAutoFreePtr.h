// Owning holder of a handle (an open file, a geometry-core record) that a free
// function given at construction releases when the holder goes.
#pragma once

#include "kfc_model/KxuNonCopyable.h"
#include "kfc_utility/KxuException.h"

namespace KxuAutoFreePtr_h {
constexpr const char* kSrc = "src/kfc_model/KxuAutoFreePtr";
}  // namespace KxuAutoFreePtr_h

namespace kfc {

/// Finalizer policy: calls a plain function with the handle.
template <class T>
class KxuHandleFinalizerByFunction {
 public:
  using FreeFunction = void (*)(T*);

  explicit KxuHandleFinalizerByFunction(FreeFunction pfnFree) : m_pfnFree(pfnFree) {}
  void Finalize(T* pHandle) const {
    if (m_pfnFree != nullptr) m_pfnFree(pHandle);
  }

 private:
  FreeFunction m_pfnFree;
};

/// Frees a non-null handle on destruction; a failure of the free function is
/// reported and goes no further. A null handle calls nothing.
///
///   KxuAutoFreeFuncPtr<FILE> pzFile(std::fopen(path, "rb"), [](FILE* f) { std::fclose(f); });
template <class T, class Finalizer = KxuHandleFinalizerByFunction<T>>
class KxuAutoFreePtr : public KxuNonCopyable {
 public:
  KxuAutoFreePtr(T* pHandle, Finalizer zFinalizer) : m_zFinalizer(zFinalizer), m_pHandle(pHandle) {}
  ~KxuAutoFreePtr() override {
    using namespace KxuAutoFreePtr_h;
    constexpr const char* kName = "KxuAutoFreePtr::~KxuAutoFreePtr";
    if (m_pHandle == nullptr) return;
    try {
      m_zFinalizer.Finalize(m_pHandle);
    }
    KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
    m_pHandle = nullptr;
  }

  T* Get() const { return m_pHandle; }
  /// Hands the handle over; the holder then frees nothing.
  T* Release() {
    T* const pHandle = m_pHandle;
    m_pHandle = nullptr;
    return pHandle;
  }

 private:
  Finalizer m_zFinalizer;
  T* m_pHandle;
};

/// The holder with a free function.
template <class T>
class KxuAutoFreeFuncPtr : public KxuAutoFreePtr<T> {
 public:
  KxuAutoFreeFuncPtr(T* pHandle, typename KxuHandleFinalizerByFunction<T>::FreeFunction pfnFree)
      : KxuAutoFreePtr<T>(pHandle, KxuHandleFinalizerByFunction<T>(pfnFree)) {}
};

}  // namespace kfc
