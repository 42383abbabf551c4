// Owning fixed-size array of default-constructed elements; no growth and no
// index checks, for scratch arrays whose size is known up front.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuException.h"

namespace KxuAutoArray_h {
constexpr const char* kSrc = "src/kfc_utility/KxuAutoArray";
constexpr int32_t kLineAlloc = 61;
}  // namespace KxuAutoArray_h

namespace kfc {

template <class T>
class KxuAutoArray {
 public:
  /// n default-constructed elements (n may be 0: still a valid block). If an
  /// element's constructor throws, the elements made so far are destroyed and
  /// the block freed before the exception leaves.
  explicit KxuAutoArray(uint64_t n) : m_aData(Allocate(n)) {}
  KxuAutoArray(const KxuAutoArray&) = delete;
  KxuAutoArray& operator=(const KxuAutoArray&) = delete;
  ~KxuAutoArray() { delete[] m_aData; }

  /// Destroys the elements, then makes n new ones as the constructor does.
  void Reset(uint64_t n) {
    delete[] m_aData;
    m_aData = nullptr;
    m_aData = Allocate(n);
  }

  T& operator[](uint64_t i) { return m_aData[i]; }
  const T& operator[](uint64_t i) const { return m_aData[i]; }
  T* Get() { return m_aData; }
  const T* Get() const { return m_aData; }

 private:
  static T* Allocate(uint64_t n) {
    using namespace KxuAutoArray_h;
    // The array new-expression undoes a partly built array itself.
    T* const aData = new T[n];
    if (aData == nullptr) throw KxuRuntimeError("m_aData != NULL", kSrc, kLineAlloc);
    return aData;
  }

  T* m_aData;
};

}  // namespace kfc
