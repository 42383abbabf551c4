// The process-wide debug level of the kernel: stored under a lock of its own,
// read without one by every thread.
#pragma once

#include <cstdint>

/// Stores the debug level.
void st_SetDebugLevelValue(int32_t iLevel);

/// The stored debug level; 0 until one is stored.
int32_t st_GetDebugLevelValue();
