// The kernel's one zeroed allocation: every plain block that a kernel function
// hands out comes from here and goes back through ax_free.
#pragma once

#include <cstddef>

/// Stores a zeroed block of nCount * nSize bytes in *ppResult. A zero count or
/// size stores null and succeeds; the old content of *ppResult is not looked at.
/// Status: 0 ok; 1 ppResult null (nothing done); 2 no memory, or a product that
/// overflows (*ppResult null).
int ax_calloc(std::size_t nCount, std::size_t nSize, void** ppResult);

/// The same for a typed pointer variable.
template <class T>
int ax_calloc(std::size_t nCount, std::size_t nSize, T** ppResult) {
  if (ppResult == nullptr) return ax_calloc(nCount, nSize, static_cast<void**>(nullptr));
  void* pBlock = nullptr;
  const int iStatus = ax_calloc(nCount, nSize, &pBlock);
  *ppResult = static_cast<T*>(pBlock);
  return iStatus;
}
