// Work memory of the geometric test and construction module: zeroed blocks
// that every function of the module allocates and releases the same way.
#pragma once

#include <cstddef>

/// *ppOut := a zeroed block of nCount × nSize bytes (null when either is 0).
/// Status: 0; 1 ppOut null; 2 no memory (or the product overflows).
int ts_calloc(std::size_t nCount, std::size_t nSize, void** ppOut);

/// Grows the block in *ppBlock of nCount elements of nSize bytes to a new
/// zeroed block of nCapacity elements, the first nCount copied, the old block
/// freed (it may be null when nCount is 0). nCapacity * nSize is bounded by
/// the allocator. Status: 0; 1 ppBlock null; 2 nCount not below nCapacity;
/// 3 no memory (the old block stays). Reports nothing.
int ts_realloc(std::size_t nCount, std::size_t nSize, std::size_t nCapacity, void** ppBlock);

/// Frees the block held in *ppBlock (null is fine) and clears it.
/// Status: 0; 1 ppBlock itself null.
int ts_free(void** ppBlock);

/// Frees each of the first nCount blocks of the pointer array held in
/// *pppArray (clearing each slot), then the array, and clears *pppArray. A null
/// address or array is accepted. Always 0.
int gr_FreePointerArray(int nCount, void*** pppArray);

// Typed forms, so that callers need not write a T* through a void* lvalue.
template <class T>
int ts_calloc(std::size_t nCount, std::size_t nSize, T** ppOut) {
  if (ppOut == nullptr) return 1;
  void* pBlock = nullptr;
  const int iStatus = ts_calloc(nCount, nSize, &pBlock);
  *ppOut = static_cast<T*>(pBlock);
  return iStatus;
}

template <class T>
int ts_free(T** ppBlock) {
  if (ppBlock == nullptr) return 1;
  void* pBlock = *ppBlock;
  const int iStatus = ts_free(&pBlock);
  *ppBlock = nullptr;
  return iStatus;
}

template <class T>
int gr_FreePointerArray(int nCount, T*** pppArray) {
  if (pppArray == nullptr) return 0;
  void** ppArray = reinterpret_cast<void**>(*pppArray);
  gr_FreePointerArray(nCount, &ppArray);
  *pppArray = nullptr;
  return 0;
}
