#include "platform/pf_BlockSize.h"

#include <malloc.h>

std::size_t pfGetBlockSize(const void* pBlock) {
  if (pBlock == nullptr) return 0;
  // The allocator's own record of the block; a sanitizer build answers the
  // exact size asked for, glibc may add a few zeroed bytes of rounding.
  return malloc_usable_size(const_cast<void*>(pBlock));
}
