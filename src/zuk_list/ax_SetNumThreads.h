// The worker thread count of the kernel's parallel loops: one process-wide
// setting, from HOX_ZUK_NUM_THREADS or the host, else the number of cores.
#pragma once

#include <cstdint>

/// The number of processor cores, or -3 when the system cannot tell, -99 after
/// an exception.
int32_t st_GetNumberOfCpuCore();

/// st_GetNumberOfCpuCore, but 1 whenever that gives less than 2.
int32_t ax_GetNumberOfCpuCore();

/// Outside a parallel region the setting takes iNumThreads (below 1: "not set",
/// the core count is taken at the next query); inside one nothing changes.
/// Returns 0 when the count was taken, non-zero when it was refused.
int ax_SetNumThreads(int32_t iNumThreads);

/// The thread count for a parallel loop: 1 inside a parallel region; else the
/// setting when it is 1 or more; else the core count, which becomes the setting.
int32_t ax_GetNumThreads();

/// Upper bound of a thread count taken from the environment; a larger value is
/// an operator's slip, not a machine, and would only starve the system.
constexpr int32_t kAxMaxNumThreads = 1024;

/// Start-up: when HOX_ZUK_NUM_THREADS is defined, its whole number becomes the
/// setting (0 or below: "not set"). Text that is not a whole number, or a count
/// above kAxMaxNumThreads, is refused and leaves the setting "not set".
/// Status: 0 taken or not defined; 1 refused (reported).
int ax_SetNumThreadsByEnvironment();
