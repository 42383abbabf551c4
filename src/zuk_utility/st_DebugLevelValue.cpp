// The process-wide debug level.
#include "zuk_utility/st_DebugLevelValue.h"

#include <atomic>
#include <mutex>

namespace st_DebugLevelValue_cpp {
// Setters are serialised; readers on any thread take no lock, so the value
// itself is atomic.
std::mutex g_zDebugLevelMutex;
std::atomic<int32_t> g_iDebugLevel{0};
}  // namespace st_DebugLevelValue_cpp

void st_SetDebugLevelValue(int32_t iLevel) {
  using namespace st_DebugLevelValue_cpp;
  std::lock_guard<std::mutex> zLock(g_zDebugLevelMutex);
  g_iDebugLevel.store(iLevel, std::memory_order_relaxed);
}

int32_t st_GetDebugLevelValue() {
  return st_DebugLevelValue_cpp::g_iDebugLevel.load(std::memory_order_relaxed);
}
