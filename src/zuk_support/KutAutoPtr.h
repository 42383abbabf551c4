// Scope-bound owner of one block from ax_calloc: a zeroed array of iNum elements
// that ax_free releases when the holder goes out of scope; and the copy of a
// standard vector into such a block for the caller.
#pragma once

#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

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
  explicit KutAutoPtr(int iNum) { Allocate(iNum); }
  /// iNum copies of zValue, with the same error as above.
  KutAutoPtr(int iNum, const T& zValue) {
    Allocate(iNum);
    for (int i = 0; i < iNum; ++i) m_p[i] = zValue;
  }
  ~KutAutoPtr() {
    if (m_p != nullptr) ax_free(&m_p);
  }

  /// Frees the held block, then holds a new one as the constructor with a count.
  void Reset(int iNum) {
    if (m_p != nullptr) ax_free(&m_p);
    Allocate(iNum);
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
  void Allocate(int iNum) {
    if (iNum > 0) ax_calloc(static_cast<std::size_t>(iNum), sizeof(T), &m_p);
    if (!(iNum == 0 || m_p != 0))
      throw kfc::KxuRuntimeError("iNum == 0 || m_p != 0", "src/zuk_support/KutAutoPtr", __LINE__);
  }

  T* m_p = nullptr;
};

/// A new ax_calloc block holding the vector's elements byte for byte, for public
/// calls that hand out an array beside its count; null for an empty vector. The
/// caller frees it with ax_free. Throws as KutAutoPtr(int) when no block comes back.
template <class T>
T* KutVectorToArray(const std::vector<T>& vec) {
  static_assert(std::is_trivially_copyable_v<T>, "the block is filled byte for byte");
  if (vec.empty()) return nullptr;
  // A block's count is an int: a longer vector is refused like a failed allocation.
  const int iNum = vec.size() > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(vec.size());
  KutAutoPtr<T> block(iNum);
  std::memcpy(block.Get(), vec.data(), vec.size() * sizeof(T));
  return block.Release();
}
