// The kernel-wide time limit of long runs (the checks): a limit in seconds,
// armed at a run's start and latched as exceeded once it has passed.
#pragma once

/// Time-limit states.
constexpr int kAxTimeLimitOff = 0;
constexpr int kAxTimeLimitRunning = 1;
constexpr int kAxTimeLimitExceeded = 2;

/// Stores the limit in seconds; a value below 1 means "no limit" (-1).
void ax_SetTimeLimit(int iSeconds);
/// The stored limit, -1 when none.
int ax_GetTimeLimit();
/// Arms the limit from now (state 1) when one is set, else state 0. Returns 0.
int ax_StartTimeLimit();
/// State 0. Returns 0.
int ax_StopTimeLimit();
/// The state after a poll: while running with a limit, it becomes 2 once more
/// seconds than the limit have passed since the start, and stays 2 until the
/// next start or stop.
int ax_GetTimeLimitState();
