// Per-thread pointer slots and thread identity over POSIX threads.
#include "platform/pf_Thread.h"

#include <pthread.h>
#include <unistd.h>

#include <type_traits>

namespace pf_Thread_cpp {
static_assert(std::is_integral_v<pthread_key_t> && sizeof(pthread_key_t) <= sizeof(std::uint32_t),
              "a pthread key must fit the slot's index");

bool st_IsUsable(const PfThreadSlot* pzSlot) {
  return pzSlot != nullptr && pzSlot->bAllocated != 0;
}
}  // namespace pf_Thread_cpp

int32_t pfThreadSlotAlloc(PfSlotDestructor pfnDestructor, PfThreadSlot* pzSlot) {
  if (pzSlot == nullptr) return 1;
  pthread_key_t key{};
  if (pthread_key_create(&key, pfnDestructor) != 0) return 2;
  pzSlot->uKey = static_cast<std::uint32_t>(key);
  pzSlot->pfnDestructor = pfnDestructor;
  pzSlot->bAllocated = 1;
  return 0;
}

void* pfThreadSlotGet(const PfThreadSlot* pzSlot) {
  using namespace pf_Thread_cpp;
  if (!st_IsUsable(pzSlot)) return nullptr;
  return pthread_getspecific(static_cast<pthread_key_t>(pzSlot->uKey));
}

int32_t pfThreadSlotSet(const PfThreadSlot* pzSlot, void* pValue) {
  using namespace pf_Thread_cpp;
  if (!st_IsUsable(pzSlot)) return 1;
  return pthread_setspecific(static_cast<pthread_key_t>(pzSlot->uKey), pValue) == 0 ? 0 : 2;
}

void pfThreadSlotFree(PfThreadSlot* pzSlot) {
  using namespace pf_Thread_cpp;
  if (!st_IsUsable(pzSlot)) return;
  const auto key = static_cast<pthread_key_t>(pzSlot->uKey);
  void* const pValue = pthread_getspecific(key);
  if (pValue != nullptr) {
    pthread_setspecific(key, nullptr);
    if (pzSlot->pfnDestructor != nullptr) pzSlot->pfnDestructor(pValue);
  }
  pthread_key_delete(key);
  pzSlot->bAllocated = 0;
  pzSlot->pfnDestructor = nullptr;
}

int32_t pfGetCurrentThreadId() { return static_cast<int32_t>(gettid()); }

int32_t pfIsOsVersionAtLeast6() { return 1; }
