// Growth of a caller-owned array.
#include "zuk_access/ax_realloc.h"

#include <cstring>
#include <limits>

#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

int ax_realloc(std::size_t nOldCount, std::size_t nSize, std::size_t nNewCount, void** ppBlock) {
  if (ppBlock == nullptr) return 1;
  if (nNewCount <= nOldCount) return 2;
  if (nSize != 0 && nNewCount > std::numeric_limits<std::size_t>::max() / nSize) return 3;
  void* pNew = nullptr;
  if (ax_calloc(nNewCount, nSize, &pNew) != 0 || (pNew == nullptr && nSize != 0)) return 3;
  if (nOldCount > 0 && nSize > 0 && *ppBlock != nullptr) std::memcpy(pNew, *ppBlock, nOldCount * nSize);
  ax_free(ppBlock);
  *ppBlock = pNew;
  return 0;
}
