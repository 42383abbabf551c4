// The kernel's debug level: set at start-up and by hosts, it also switches the
// recording of error reports on (above 0) or off.
#pragma once

#include <cstdint>

/// Sets the debug level: HOX_ALWAYS_DEBUG_LEVEL above 0 replaces iLevel. Then
/// turns error reports on exactly when the stored level is above 0, together
/// with the calling thread's dump path ("./erutil.stat" or none) when the lowest
/// byte of bSetPath is not 0.
/// Status: 0 ok; 99 exception.
int st_stdbfg(int32_t iLevel, int bSetPath);

/// st_stdbfg with the dump path; used at start-up.
int ax_InitializeDebugLevel(int32_t iLevel);

/// st_stdbfg without touching the dump path; for hosts.
int ax_SetDebugLevel(int32_t iLevel);

/// The current debug level.
int32_t ax_GetDebugLevel();
