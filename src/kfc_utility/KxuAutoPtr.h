// Zeroed raw memory blocks with the library's failure convention (a failed
// allocation throws), and a scope holder that frees one such block.
#pragma once

#include <cstdint>

#include "geometry_core/bf_Memory.h"

namespace kfc {

/// A zeroed block of count × size bytes, owned by the caller and freed with
/// KfxFreeMemory; null when count or size is 0 (not an error). Throws
/// KxuRuntimeError "iRcF == 0" when the block cannot be had.
void* KfxCallocMemory(uint64_t count, uint64_t size);

/// Grows *ppMemory from oldCount to newCount elements of size bytes: the new
/// block is zeroed, the first oldCount elements are copied from the old block,
/// which is then freed. A smaller newCount does nothing. Throws "ppMemory != NULL"
/// for a null ppMemory and "iRcF == 0" on allocation failure, leaving the old
/// block untouched.
void KfxReallocMemory(uint64_t oldCount, uint64_t size, uint64_t newCount, void** ppMemory);

/// Frees *ppMemory and clears it; null at either level does nothing.
void KfxFreeMemory(void** ppMemory);

/// Frees the non-null elements among the first count of *ppArray (clearing
/// each), then the array, and clears *ppArray. Null at either level does nothing.
void KfxFreeMemoryArray(int32_t count, void*** ppArray);

// Typed forms, so that callers need not cast a T** to void** (which would write
// a T* through a void* lvalue).
template <class T>
void KfxReallocMemory(uint64_t oldCount, uint64_t size, uint64_t newCount, T** ppMemory) {
  if (ppMemory == nullptr) {
    KfxReallocMemory(oldCount, size, newCount, static_cast<void**>(nullptr));
    return;
  }
  void* block = *ppMemory;
  KfxReallocMemory(oldCount, size, newCount, &block);
  *ppMemory = static_cast<T*>(block);
}

template <class T>
void KfxFreeMemory(T** ppMemory) {
  bfFreeMem(ppMemory);
}

template <class T>
void KfxFreeMemoryArray(int32_t count, T*** ppArray) {
  bfFreeArray(count, ppArray);
}

/// Scope holder of one block from KfxCallocMemory: frees it on destruction.
template <class T>
class KxuAutoPtr {
 public:
  explicit KxuAutoPtr(T* pBlock = nullptr) : m_pBlock(pBlock) {}
  KxuAutoPtr(const KxuAutoPtr&) = delete;
  KxuAutoPtr& operator=(const KxuAutoPtr&) = delete;
  ~KxuAutoPtr() { KfxFreeMemory(&m_pBlock); }

  T* Get() const { return m_pBlock; }

  /// Hands the block over; the holder is empty afterwards.
  T* Release() {
    T* const block = m_pBlock;
    m_pBlock = nullptr;
    return block;
  }

  /// Frees the held block and takes pBlock.
  void Reset(T* pBlock = nullptr) {
    if (pBlock == m_pBlock) return;
    KfxFreeMemory(&m_pBlock);
    m_pBlock = pBlock;
  }

 private:
  T* m_pBlock;
};

}  // namespace kfc
