// Work memory of the geometric test and construction module: zeroed blocks
// that every function of the module allocates and releases the same way.
#include "gr_geometry/gr_WorkMemory.h"

#include <cstring>

#include "geometry_core/bf_Memory.h"

namespace gr_WorkMemory_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/gr_WorkMemory";
}  // namespace gr_WorkMemory_cpp

int ts_calloc(std::size_t nCount, std::size_t nSize, void** ppOut) {
  if (ppOut == nullptr) return 1;
  *ppOut = nullptr;
  if (nCount == 0 || nSize == 0) return 0;
  return bfCalloc(nCount, nSize, ppOut) == 0 ? 0 : 2;
}

int ts_realloc(std::size_t nCount, std::size_t nSize, std::size_t nCapacity, void** ppBlock) {
  if (ppBlock == nullptr) return 1;
  if (nCount >= nCapacity) return 2;
  void* pNew = nullptr;
  if (bfCalloc(nCapacity, nSize, &pNew) != 0 || pNew == nullptr) return 3;
  if (nCount > 0 && *ppBlock != nullptr) std::memcpy(pNew, *ppBlock, nCount * nSize);
  bfFreeMem(ppBlock);
  *ppBlock = pNew;
  return 0;
}

int ts_free(void** ppBlock) {
  if (ppBlock == nullptr) return 1;
  bfFreeMem(ppBlock);
  return 0;
}

int gr_FreePointerArray(int nCount, void*** pppArray) {
  bfFreeArray(nCount, pppArray);
  return 0;
}
