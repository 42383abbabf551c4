// Zeroed raw memory blocks on the geometry core's allocation pair, so that blocks
// made here and blocks made by the geometry core can be freed by either side.
#include "kfc_utility/KxuAutoPtr.h"

#include <cstring>

#include "geometry_core/bf_Memory.h"
#include "kfc_utility/KxuException.h"

namespace KxuAutoPtr_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuAutoPtr";
}  // namespace KxuAutoPtr_cpp

namespace kfc {

void* KfxCallocMemory(uint64_t count, uint64_t size) {
  using namespace KxuAutoPtr_cpp;
  constexpr const char* kName = "KfxCallocMemory";
  try {
    void* block = nullptr;
    const int iRcF = bfCalloc(count, size, &block);
    if (iRcF != 0) throw KxuRuntimeError("iRcF == 0", kSrc, __LINE__);
    return block;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxReallocMemory(uint64_t oldCount, uint64_t size, uint64_t newCount, void** ppMemory) {
  using namespace KxuAutoPtr_cpp;
  constexpr const char* kName = "KfxReallocMemory";
  try {
    if (ppMemory == nullptr) throw KxuRuntimeError("ppMemory != NULL", kSrc, __LINE__);
    // A block never shrinks.
    if (newCount < oldCount) return;
    void* newBlock = nullptr;
    const int iRcF = bfCalloc(newCount, size, &newBlock);
    if (iRcF != 0) throw KxuRuntimeError("iRcF == 0", kSrc, __LINE__);
    // newCount × size was allocated, so the smaller oldCount × size cannot overflow.
    if (newBlock != nullptr && *ppMemory != nullptr)
      std::memcpy(newBlock, *ppMemory, oldCount * size);
    bfFreeMem(ppMemory);
    *ppMemory = newBlock;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxFreeMemory(void** ppMemory) { bfFreeMem(ppMemory); }

void KfxFreeMemoryArray(int32_t count, void*** ppArray) { bfFreeArray(count, ppArray); }

}  // namespace kfc
