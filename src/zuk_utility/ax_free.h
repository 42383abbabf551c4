// Release of held blocks: pointer variables that are null or hold a block from
// ax_calloc; the release frees the block and nulls the variable.
#pragma once

#include <type_traits>

/// Frees *ppBlock when it is not null and sets it to null.
/// Status: 0 ok (also for a null *ppBlock); 1 ppBlock itself null.
int ax_free(void** ppBlock);

/// The same for a typed pointer variable.
template <class T>
int ax_free(T** ppBlock) {
  if (ppBlock == nullptr) return ax_free(static_cast<void**>(nullptr));
  void* pBlock = const_cast<std::remove_cv_t<T>*>(*ppBlock);
  const int iStatus = ax_free(&pBlock);
  *ppBlock = nullptr;
  return iStatus;
}

/// ax_free, but 99 for a null ppBlock.
int st_FreeBufferOrFail(void** ppBlock);

/// Frees each of the first nCount entries of *pppBlocks that is not null (nulling
/// it), then the array itself, and nulls *pppBlocks. A null address or array is
/// nothing to do. Always 0.
template <class T>
int ax_FreePointerArray(int nCount, T*** pppBlocks) {
  if (pppBlocks == nullptr || *pppBlocks == nullptr) return 0;
  T** apBlock = *pppBlocks;
  for (int i = 0; i < nCount; ++i) ax_free(&apBlock[i]);
  ax_free(pppBlocks);
  return 0;
}

/// A count and the block of its elements, as several collectors hand them out.
struct AX_COUNTED_ARRAY {
  int nCount;
  void* pArray;
};

/// Sets the count to 0 and frees the array with ax_free. Always 0; a null record
/// is nothing to do.
int ax_ClearCountedArray(AX_COUNTED_ARRAY* pzArray);
