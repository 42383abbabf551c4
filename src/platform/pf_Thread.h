// Per-thread pointer slots and thread identity over POSIX threads, standing in
// for the fibre-local storage and thread ids that the kernel's per-thread records use.
#pragma once

#include <cstdint>

/// Called with a slot's value when a thread that set it ends, and for the
/// calling thread's value when the slot is freed. Never called with null.
using PfSlotDestructor = void (*)(void* value);

/// A per-thread slot holding one pointer. Filled by pfThreadSlotAlloc.
struct PfThreadSlot {
  std::uint32_t uKey = 0;
  PfSlotDestructor pfnDestructor = nullptr;
  int32_t bAllocated = 0;
};

/// Allocates a slot whose value starts null in every thread.
/// Status: 0 ok; 1 pzSlot null; 2 the system has no slot left (*pzSlot unchanged).
int32_t pfThreadSlotAlloc(PfSlotDestructor pfnDestructor, PfThreadSlot* pzSlot);

/// The calling thread's value; null for a null or unallocated slot.
void* pfThreadSlotGet(const PfThreadSlot* pzSlot);

/// Sets the calling thread's value (null allowed).
/// Status: 0 ok; 1 pzSlot null or not allocated; 2 the system refused (no memory).
int32_t pfThreadSlotSet(const PfThreadSlot* pzSlot, void* pValue);

/// Frees the slot. The destructor runs first with the calling thread's value,
/// since POSIX runs none when a key is deleted; other threads' values are not
/// reachable from here and stay with their owners. Null or unallocated: nothing.
void pfThreadSlotFree(PfThreadSlot* pzSlot);

/// The operating-system id of the calling thread (positive, unique among live threads).
int32_t pfGetCurrentThreadId();

/// The kernel's "major version 6 or later" test; always true on this platform.
int32_t pfIsOsVersionAtLeast6();
