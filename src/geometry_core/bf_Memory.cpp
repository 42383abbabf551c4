#include "geometry_core/bf_Memory.h"

#include <cstdint>
#include <cstdlib>

int bfCalloc(std::size_t count, std::size_t size, void** ppMem) {
  if (ppMem == nullptr) return 1;
  *ppMem = nullptr;
  if (count == 0 || size == 0) return 0;
  if (count > SIZE_MAX / size) return 2;  // the byte count would wrap around
  void* const p = std::calloc(count, size);
  if (p == nullptr) return 2;
  *ppMem = p;
  return 0;
}

void bfFreeMem(void** ppMem) {
  if (ppMem == nullptr || *ppMem == nullptr) return;
  std::free(*ppMem);
  *ppMem = nullptr;
}

void bfFreeArray(int count, void*** pppArray) {
  if (pppArray == nullptr || *pppArray == nullptr) return;
  void** const array = *pppArray;
  for (int i = 0; i < count; ++i) bfFreeMem(&array[i]);
  void* block = array;
  bfFreeMem(&block);
  *pppArray = nullptr;
}

int bfFree(void** ppMem) {
  bfFreeMem(ppMem);
  return 0;
}
