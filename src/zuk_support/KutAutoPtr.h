// Scope-bound owner of one block from ax_calloc: a zeroed array of iNum elements
// that ax_free releases when the holder goes out of scope.
#pragma once

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

template <class T>
class KutAutoPtr {
 public:
  /// Holds nothing.
  KutAutoPtr() = default;
  /// Holds a zeroed block of iNum elements (null for 0). Throws KxuRuntimeError
  /// "iNum == 0 || m_p != 0" when no block came back for a non-zero count
  /// (a negative count is such a count).
  explicit KutAutoPtr(int iNum) {
    if (iNum > 0) ax_calloc(static_cast<std::size_t>(iNum), sizeof(T), &m_p);
    if (!(iNum == 0 || m_p != 0))
      throw kfc::KxuRuntimeError("iNum == 0 || m_p != 0", "src/zuk_support/KutAutoPtr", __LINE__);
  }
  ~KutAutoPtr() {
    if (m_p != nullptr) ax_free(&m_p);
  }
  KutAutoPtr(const KutAutoPtr&) = delete;
  KutAutoPtr& operator=(const KutAutoPtr&) = delete;

  T* Get() const { return m_p; }
  operator T*() const { return m_p; }
  /// The held pointer itself, for the calls that hand out a block through an
  /// out-parameter; the holder frees whatever it points at last.
  T*& Ref() { return m_p; }
  /// Gives the block up to the caller, who frees it from now on.
  T* Release() {
    T* const pOut = m_p;
    m_p = nullptr;
    return pOut;
  }

 private:
  T* m_p = nullptr;
};
