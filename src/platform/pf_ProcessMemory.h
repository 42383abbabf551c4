// Memory use of the running process, as the kernel's memory text and its
// counters report it.
#pragma once

#include <cstdint>

/// Byte counts of the process. The working set is the resident set; the page-file
/// use is the virtual size, the nearest Linux figure to committed memory.
struct PfProcessMemory {
  uint64_t nWorkingSet;
  uint64_t nPeakWorkingSet;
  uint64_t nPagefileUsage;
  uint64_t nPeakPagefileUsage;
};

/// Fills *pzOut from /proc/self/status (VmRSS, VmHWM, VmSize, VmPeak).
/// Status: 0 ok; 1 pzOut null; 2 the status cannot be read or lacks a figure
/// (*pzOut zeroed).
int32_t pfGetProcessMemory(PfProcessMemory* pzOut);
