// The host's cancel request: the process-wide interrupt status with the host
// callback that long operations poll at their safe points.
#pragma once

/// The host's answer to "stop?": 1 asks for a stop, any other value goes on.
using AxInterruptFunc = int (*)();

/// Interrupt status values: 1 a stop was requested; 2 the stop was taken
/// (the operation that saw 1 stores 2 and leaves); anything else goes on.
constexpr int kAxInterruptRequested = 1;
constexpr int kAxInterruptAcknowledged = 2;

/// Polls like ax_PollInterruptStatus with the user's numeric locale, so the
/// host callback never sees the kernel's "C" numerics. The usual safe point:
///   if (ax_GetInterruptStatus() == kAxInterruptRequested) {
///     ax_SetInterruptStatus(kAxInterruptAcknowledged); return 99; }
int ax_GetInterruptStatus();
/// With a callback: stores its answer as the status (the callback runs under a
/// lock of its own, so the host need not be re-entrant). Without one the stored
/// status stays, so a host can request a stop by storing 1. Returns the status.
int ax_PollInterruptStatus();
/// The callback's answer, or the stored status without callback; stores nothing.
int ax_PeekInterruptStatus();
/// Stores the status (2 acknowledges a stop, 0 clears it).
void ax_SetInterruptStatus(int iStatus);
/// The stored status without asking the host; 2 once a stop was acknowledged.
int ax_GetInterruptState();

/// Replaces the callback (null: none) and returns the one registered before,
/// so that a step that must not be interrupted can take it away and put it back.
AxInterruptFunc ax_SetInterruptCallback(AxInterruptFunc pfCallback);
AxInterruptFunc ax_GetInterruptCallback();
/// 1 when a callback is registered, else 0.
int ax_HasInterruptCallback();
