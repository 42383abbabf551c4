#include "geometry_core/uv_PassPoint.h"

#include <cstddef>
#include <cstdlib>
#include <limits>

UvPassPointTable* uvAlcPassTable(int32_t capacity) {
  constexpr int32_t kMinCapacity = 4;
  const std::size_t n = static_cast<std::size_t>(capacity < kMinCapacity ? kMinCapacity : capacity);
  constexpr std::size_t kHeader = sizeof(UvPassPointTable);
  static_assert(kHeader % alignof(UvPassPoint) == 0, "entries must follow the header aligned");
  if (n > (std::numeric_limits<std::size_t>::max() - kHeader) / sizeof(UvPassPoint)) return nullptr;
  void* block = std::calloc(1, kHeader + n * sizeof(UvPassPoint));
  if (block == nullptr) return nullptr;
  auto* table = static_cast<UvPassPointTable*>(block);
  table->capacity = static_cast<int32_t>(n);
  table->points = reinterpret_cast<UvPassPoint*>(static_cast<char*>(block) + kHeader);
  return table;
}
