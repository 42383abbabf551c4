// Zero-filled scratch blocks of the geometry core and their release, C-style so
// that records and arrays handed between functions are freed the same way.
#pragma once

#include <cstddef>

/// Allocates count × size zero-filled bytes into *ppMem.
/// Status: 0 ok (count or size 0 gives a null block); 1 ppMem null; 2 out of
/// memory or count × size overflows. *ppMem is null on every failure but 1.
int bfCalloc(std::size_t count, std::size_t size, void** ppMem);

/// Frees *ppMem and clears it; a null address or pointer does nothing.
void bfFreeMem(void** ppMem);

/// bfFreeMem with a status for the callers that chain statuses; always 0.
int bfFree(void** ppMem);

/// Frees the non-null elements among the first count of *pppArray, clearing
/// each, then the array itself, and clears *pppArray. Null does nothing.
void bfFreeArray(int count, void*** pppArray);

// Typed forms, so that callers need not cast a T** to void** (which would write
// a T* through a void* lvalue).
template <class T>
int bfCalloc(std::size_t count, std::size_t size, T** ppMem) {
  if (ppMem == nullptr) return 1;
  void* p = nullptr;
  const int rc = bfCalloc(count, size, &p);
  *ppMem = static_cast<T*>(p);
  return rc;
}

template <class T>
void bfFreeMem(T** ppMem) {
  if (ppMem == nullptr) return;
  void* p = *ppMem;
  bfFreeMem(&p);
  *ppMem = nullptr;
}

template <class T>
void bfFreeArray(int count, T*** pppArray) {
  if (pppArray == nullptr || *pppArray == nullptr) return;
  T** array = *pppArray;
  for (int i = 0; i < count; ++i) bfFreeMem(&array[i]);
  bfFreeMem(pppArray);
}
