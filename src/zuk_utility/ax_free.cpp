#include "zuk_utility/ax_free.h"

#include <cstdlib>

int ax_free(void** ppBlock) {
  if (ppBlock == nullptr) return 1;
  std::free(*ppBlock);
  *ppBlock = nullptr;
  return 0;
}

int st_FreeBufferOrFail(void** ppBlock) {
  if (ppBlock == nullptr) return 99;
  return ax_free(ppBlock);
}

int ax_ClearCountedArray(AX_COUNTED_ARRAY* pzArray) {
  if (pzArray == nullptr) return 0;
  pzArray->nCount = 0;
  ax_free(&pzArray->pArray);
  return 0;
}
