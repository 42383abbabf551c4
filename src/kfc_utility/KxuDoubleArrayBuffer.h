// Owning array of separately allocated rows: the caller fills each row with a
// block from the malloc family, and the buffer frees rows and array together.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KxuDoubleArrayBuffer_h {
constexpr const char* kSrc = "src/kfc_utility/KxuDoubleArrayBuffer";
constexpr int32_t kLineAlloc = 69;
}  // namespace KxuDoubleArrayBuffer_h

namespace kfc {

template <class T>
class KxuDoubleArrayBuffer {
 public:
  KxuDoubleArrayBuffer() = default;
  KxuDoubleArrayBuffer(const KxuDoubleArrayBuffer&) = delete;
  KxuDoubleArrayBuffer& operator=(const KxuDoubleArrayBuffer&) = delete;
  ~KxuDoubleArrayBuffer() { Release(); }

  /// Frees every row and the row array, then makes iNum empty (null) row slots.
  /// A count of 0 leaves no array. Throws KxuRuntimeError for a negative count or
  /// when the array cannot be had; the buffer is then empty.
  void Allocate(int32_t iNum) {
    using namespace KxuDoubleArrayBuffer_h;
    Release();
    if (iNum < 0) throw KxuRuntimeError("iNum >= 0", kSrc, __LINE__);
    m_pp = static_cast<T**>(KfxCallocMemory(static_cast<uint64_t>(iNum), sizeof(T*)));
    if (iNum != 0 && m_pp == nullptr)
      throw KxuRuntimeError("iNum == 0 || m_pp != NULL", kSrc, kLineAlloc);
    this->iNum = iNum;
  }

  int32_t GetNum() const { return iNum; }
  /// The row slots; a slot takes a block from malloc/calloc, which the buffer frees.
  T** GetRows() const { return m_pp; }
  T*& operator[](int32_t i) { return m_pp[i]; }
  T* operator[](int32_t i) const { return m_pp[i]; }

 private:
  void Release() {
    for (int32_t i = 0; i < iNum; ++i) {
      std::free(m_pp[i]);
      m_pp[i] = nullptr;
    }
    KfxFreeMemory(&m_pp);
    iNum = 0;
  }

  int32_t iNum = 0;  // row count; 0 or m_pp not null
  T** m_pp = nullptr;
};

}  // namespace kfc
