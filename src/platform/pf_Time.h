// Broken-down local time, thread-safe, for the time stamps of the kernel's
// dump files.
#pragma once

#include <cstdint>
#include <ctime>

/// Fills *pzOut with the local calendar time of tTime.
/// Status: 0 ok; 1 pzOut null; 2 the time cannot be converted (*pzOut zeroed).
int32_t pfGetLocalTime(std::time_t tTime, std::tm* pzOut);
