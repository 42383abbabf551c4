#include "zuk_utility/ax_calloc.h"

#include <cstdlib>
#include <limits>

int ax_calloc(std::size_t nCount, std::size_t nSize, void** ppResult) {
  if (ppResult == nullptr) return 1;
  *ppResult = nullptr;
  if (nCount == 0 || nSize == 0) return 0;
  // A count read from outside may be huge: refuse a product that overflows.
  if (nCount > std::numeric_limits<std::size_t>::max() / nSize) return 2;
  void* pBlock = std::calloc(nCount, nSize);
  if (pBlock == nullptr) return 2;
  *ppResult = pBlock;
  return 0;
}
