// Scope-bound owner of an array of constructed objects: every element's
// destructor runs when the holder goes out of scope or is reset.
#pragma once

#include <new>

#include "kfc_utility/KxuException.h"

template <class T>
class KutAutoArray {
 public:
  /// n default-constructed elements. Throws KxuRuntimeError "m_aData != 0" when
  /// no array comes back (a negative n is refused the same way).
  explicit KutAutoArray(int n) { Allocate(n); }
  ~KutAutoArray() { delete[] m_aData; }
  KutAutoArray(const KutAutoArray&) = delete;
  KutAutoArray& operator=(const KutAutoArray&) = delete;

  /// Destroys the held elements, then makes n new ones as the constructor does.
  void Reset(int n) {
    delete[] m_aData;
    m_aData = nullptr;
    Allocate(n);
  }

  T& operator[](int i) { return m_aData[i]; }
  const T& operator[](int i) const { return m_aData[i]; }
  T* Get() const { return m_aData; }

 private:
  void Allocate(int n) {
    if (n >= 0) m_aData = new (std::nothrow) T[static_cast<std::size_t>(n)];
    if (!(m_aData != 0)) throw kfc::KxuRuntimeError("m_aData != 0", "src/zuk_support/KutAutoArray", __LINE__);
  }

  T* m_aData = nullptr;
};
